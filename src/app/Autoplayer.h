#pragma once

#include "present/Geometry.h"

#include <cstdio>

class CPelltorView;
struct AppSettings;
struct GameStats;

// The built-in player: starts games, moves the mouse toward a live target
// (the 4-point character first, then the 2-point ones), leaves birds alone
// and fires, all through synthetic SDL events that reach the game by the
// same path as a person's mouse.
class CAutoplayer {
public:
    // Stops the program after nGames games; 0 plays on until quit.
    CAutoplayer(CPelltorView& view, const AppSettings& settings, int nGames, std::FILE* pReport);

    // Called by the loop on every turn: starts the next game.
    void StartGameIfWaiting();
    // Called by the loop right before each pass of the view: plays the
    // frame that pass draws.
    void BeforeTick();
    // Reports a finished game; false once the last game asked for is over.
    bool OnGameOver(const GameStats& stats);

private:
    void PlayFrame();
    void PushMotion(int dx, int dy);
    void PushButton(bool bDown);
    // The live target worth most, nearest first; false when there is none.
    bool ChooseTarget(Point aim, Rect& target) const;
    bool IsOverBird(Point aim) const;

    CPelltorView& m_view;
    // The settings the game moves the aim with, to move it where wanted.
    const AppSettings& m_settings;
    int m_nGames;
    int m_nGamesPlayed = 0;
    std::FILE* m_pReport;
    bool m_bButtonDown = false;
};
