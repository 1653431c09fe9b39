#pragma once

// The view's state; 5 is not used.
enum class GameState : int {
    ShowStartScreen = 0,
    WaitForStart = 1,
    NewGame = 2,
    CountingDown = 3,
    Playing = 4,
    GameOver = 6,
};
