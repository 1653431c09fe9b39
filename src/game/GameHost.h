#pragma once

#include <string>

struct AppSettings;
struct GameStats;
class CHighScoreTable;

// What the game view needs of the application that owns it.
class CGameHost {
public:
    virtual ~CGameHost() = default;

    // The view is active (the main window or one of its dialogs has the
    // focus): the loop ticks the game only then.
    virtual void SetActive(bool bActive) = 0;
    // A device could not be created: the loop ends the program at once.
    virtual void RequestQuit() = 0;
    virtual const AppSettings& GetSettings() const = 0;
    virtual CHighScoreTable& GetStore() = 0;
    // The program directory, ending with a separator.
    virtual const std::string& GetDataDir() const = 0;
    // Shows the finished game's statistics (the Game Over dialog) and
    // returns the player's name as it stands afterwards.
    virtual std::string RunGameOver(const GameStats& stats) = 0;
    // Writes the local highscore list to its file.
    virtual void SaveLocalHighScores() = 0;
};
