#pragma once

#include "framework/Commands.h"
#include "game/Background.h"
#include "game/Countdown.h"
#include "game/Crosshair.h"
#include "game/FrameTimer.h"
#include "game/GameState.h"
#include "game/RoundClock.h"
#include "game/ScoreBoard.h"
#include "game/StartScreen.h"
#include "present/Display.h"
#include "present/Geometry.h"
#include "present/Input.h"
#include "present/Sound.h"
#include "targets/TargetManager.h"

class CClock;
class CGameHost;
class CViewPort;

// The owner of the game: creates the display, input and sound, holds every
// game object, and runs the game as a state machine, one pass per Tick.
// Frames of the countdown and of play are drawn only when the frame timer
// says one is due.
class CPelltorView : public CCmdTarget {
public:
    CPelltorView(CGameHost& host, CClock& clock);
    ~CPelltorView() override;

    // Creates the devices and initialises the game objects; on a failure the
    // user is told and the host asked to quit.
    void OnInitialUpdate(CViewPort& viewPort);
    void Tick();
    bool OnCommand(int nCommand) override;
    void OnStartGame();
    void OnActivateView(bool bActivate);
    void OnDraw();

    // How long the loop may block before the next pass has work: 0 for at
    // once, -1 for not until an event arrives.
    int GetIdleWaitMs() const;

    GameState GetState() const { return m_state; }
    void SetState(GameState state) { m_state = state; }
    bool IsReady() const { return m_bReady; }
    Point GetOffset() const { return m_offset; }

    // The aim arithmetic: movement after acceleration and inversion, wrapped
    // into the playfield.
    void MoveAim(int dx, int dy);
    void WrapOffset();
    void ApplyRecoil();
    // Shows "Game Paused" during a game; "Quit Game" ends it.
    void PauseGame();

    const CTargetManager& GetTargetManager() const { return m_targetManager; }
    const CScoreBoard& GetScoreBoard() const { return m_scoreBoard; }
    CInput& GetInput() { return m_input; }
    CFrameTimer& GetFrameTimer() { return m_frameTimer; }

private:
    void StartNewGame();
    void CountdownTick();
    void PlayingTick();
    void PlayFrame();
    void CheckPauseKeys();
    void EndGame();

    CGameHost& m_host;
    CViewPort* m_pViewPort = nullptr;
    GameState m_state = GameState::ShowStartScreen;
    bool m_bReady = false;
    CSound m_sound;
    CInput m_input;
    CDisplay m_display;
    int m_nKicksLeft = 0;
    int m_nKickTimer = 0;
    CStartScreen m_startScreen;
    CBackground m_background;
    CRoundClock m_roundClock;
    CCrosshair m_crosshair;
    CTargetManager m_targetManager;
    CScoreBoard m_scoreBoard;
    CCountdown m_countdown;
    Point m_offset;
    CFrameTimer m_frameTimer;
};
