/*
 * Runs the game view as a state machine driven by Tick. The start screen waits for the start
 * command, and a new game resets every part and counts down. Play then runs frames paced by the
 * frame timer, and the end of the round or leaving the pause dialog without OK leads to EndGame.
 * Mouse movement scrolls the playfield offset, the crosshair turns that offset into an aim point,
 * and the target manager and scoreboard work from it. GetIdleWaitMs tells the owner's loop how
 * soon the next tick is needed.
 */
#include "game/PelltorView.h"

#include "dialogs/PauseDlg.h"
#include "framework/MessageBox.h"
#include "framework/ViewPort.h"
#include "game/Aim.h"
#include "game/AppSettings.h"
#include "game/GameHost.h"

#include <cstdlib>

namespace {

constexpr int FramesPerSecond = 25;
constexpr int RecoilKicks = 5;

} // namespace

CPelltorView::CPelltorView(CGameHost& host, CClock& clock) : m_host(host), m_frameTimer(clock) {}

CPelltorView::~CPelltorView() = default;

void CPelltorView::OnInitialUpdate(CViewPort& viewPort) {
    m_pViewPort = &viewPort;
    // Each device failure shows an error, asks the host to quit and leaves m_bReady false, so
    // OnDraw presents nothing.
    if (!m_display.Init(viewPort, m_host.GetDataDir())) {
        ShowMessageBox("Failed to Create DirectDraw Interface.", "Pelltor", MessageIcon::Error);
        m_host.RequestQuit();
        return;
    }
    if (!m_input.Init()) {
        ShowMessageBox("Failed to Create DirectInput Interface.", "Pelltor", MessageIcon::Error);
        m_host.RequestQuit();
        return;
    }
    if (!m_sound.Init(m_host.GetDataDir())) {
        ShowMessageBox("Failed to Create DirectSound Interface.", "Pelltor", MessageIcon::Error);
        m_host.RequestQuit();
        return;
    }
    m_bReady = true;
    // The parts are set up only after every device exists, and all of them share the same display
    // and sound.
    m_startScreen.Init(&m_display);
    m_background.Init(&m_display);
    m_crosshair.Init(&m_display, &m_sound);
    m_targetManager.Init(&m_display, &m_sound);
    m_scoreBoard.Init(&m_display);
    m_roundClock.Init(&m_display, &m_sound);
    m_countdown.Init(&m_display, &m_sound);
    m_nKicksLeft = 0;
    m_nKickTimer = 0;
    m_display.Clear();
}

void CPelltorView::Tick() {
    switch (m_state) {
    case GameState::ShowStartScreen:
        m_startScreen.Draw();
        m_state = GameState::WaitForStart;
        break;
    case GameState::WaitForStart:
        break;
    case GameState::NewGame:
        StartNewGame();
        // A new game runs its first countdown tick at once, unless the mouse could not be taken
        // and the view went back to the start screen.
        if (m_state == GameState::CountingDown)
            CountdownTick();
        break;
    case GameState::CountingDown:
        CountdownTick();
        break;
    case GameState::Playing:
        PlayingTick();
        break;
    case GameState::GameOver:
        EndGame();
        break;
    }
}

int CPelltorView::GetIdleWaitMs() const {
    switch (m_state) {
    case GameState::ShowStartScreen:
    case GameState::NewGame:
    case GameState::GameOver:
        // 0 asks for another tick at once. Countdown and play wait until the next frame is due,
        // and waiting for the start command returns -1.
        return 0;
    case GameState::CountingDown:
    case GameState::Playing:
        return m_frameTimer.GetMsUntilDue();
    case GameState::WaitForStart:
        break;
    }
    return -1;
}

bool CPelltorView::OnCommand(int nCommand) {
    if (nCommand != Command::StartGame)
        return false;
    OnStartGame();
    return true;
}

void CPelltorView::OnStartGame() {
    // A start command in any other state is ignored, so a running game is never restarted.
    if (m_state == GameState::WaitForStart)
        m_state = GameState::NewGame;
}

void CPelltorView::StartNewGame() {
    m_offset = Point{0, 0};
    m_display.Clear();
    // The countdown draws the new game's playfield, not the last game's.
    m_display.SetScrollOffset(m_offset.x, m_offset.y);
    m_crosshair.Reset();
    m_scoreBoard.Reset();
    m_targetManager.Reset();
    m_roundClock.Reset();
    m_countdown.Reset();
    m_nKicksLeft = 0;
    // The timer starts here, so the first countdown frame is due one period later.
    m_frameTimer.Start(FramesPerSecond);
    if (!m_input.CreateMouse()) {
        m_state = GameState::ShowStartScreen;
        return;
    }
    m_pViewPort->SetGameHoldsInput(true);
    m_state = GameState::CountingDown;
}

void CPelltorView::CountdownTick() {
    m_input.ReadMouse();
    // Clicks during the countdown fire nothing; a button still held when play
    // starts does.
    m_input.TakeButtonPress(0);
    if (!m_frameTimer.FrameDue())
        return;
    m_input.ReadKeyboard();
    m_background.Draw();
    // The frame that ends the count is not presented; play draws the next one.
    if (m_countdown.Update(m_frameTimer.GetElapsed())) {
        m_state = GameState::Playing;
        return;
    }
    m_crosshair.Draw();
    m_display.Present();
    CheckPauseKeys();
}

void CPelltorView::PlayingTick() {
    m_input.ReadMouse();
    const Point delta = m_input.GetMouseDelta();
    // The aim follows the mouse on every tick, even between due frames.
    MoveAim(delta.x, delta.y);
    if (m_frameTimer.FrameDue())
        PlayFrame();
}

void CPelltorView::PlayFrame() {
    m_input.ReadKeyboard();
    // The display takes the offset before the recoil below changes it, so a kick shows from the
    // next frame on.
    m_display.SetScrollOffset(m_offset.x, m_offset.y);
    // A click that went down and up between two frames still fires.
    const bool bPressed = m_input.TakeButtonPress(0);
    m_crosshair.Update(m_input.IsButtonDown(0) || bPressed, m_offset.x, m_offset.y);
    ApplyRecoil();
    m_background.Draw();
    const int nElapsed = m_frameTimer.GetElapsed();
    const bool bShot = m_crosshair.ShotFired();
    // Hits are judged at the aim point computed before this frame's recoil moved the offset.
    m_targetManager.Update(bShot, m_crosshair.GetPosition().x, m_crosshair.GetPosition().y,
                           nElapsed);
    m_scoreBoard.AddKills(m_targetManager.GetHitsThisFrame());
    m_scoreBoard.AddBirdHits(m_targetManager.GetBirdsHitThisFrame());
    if (bShot)
        m_scoreBoard.AddShot(1, m_targetManager.GetHitsThisFrame());
    m_scoreBoard.Draw();
    m_crosshair.Draw();
    // The end of the round only sets the state; EndGame runs on the next tick, after this frame is
    // presented.
    if (m_roundClock.Update(nElapsed))
        m_state = GameState::GameOver;
    if (m_roundClock.QuarterEnded())
        m_scoreBoard.NextQuarter();
    m_display.Present();
    CheckPauseKeys();
}

void CPelltorView::CheckPauseKeys() {
    if (m_input.IsKeyDown(KeyCode::Escape))
        PauseGame();
    if (m_input.IsKeyDown(KeyCode::P))
        PauseGame();
}

void CPelltorView::MoveAim(int dx, int dy) {
    const AppSettings& settings = m_host.GetSettings();
    const int nMovedX = AccelerateMovement(dx, settings);
    const int nMovedY = AccelerateMovement(dy, settings);
    // Example: step 2 gives level 1 with threshold 7, so dx = 10 becomes 20 and moves the offset
    // by -20 unless X is inverted.
    m_offset.x += settings.m_bInvertX ? nMovedX : -nMovedX;
    m_offset.y += settings.m_bInvertY ? nMovedY : -nMovedY;
    WrapOffset();
}

void CPelltorView::WrapOffset() {
    m_offset = WrapPlayfieldOffset(m_offset);
}

void CPelltorView::ApplyRecoil() {
    if (m_crosshair.ShotFired()) {
        // Each shot restarts a series of five kicks, even while one is under way.
        m_nKicksLeft = RecoilKicks;
        m_nKickTimer = 0;
    }
    if (m_nKicksLeft <= 0)
        return;
    if (m_nKickTimer <= 0) {
        // Four draws in this order: sizes first, then the directions.
        int nKickX = std::rand() % 15 + 10;
        // Kicks measure 10..24 across and 15..29 down before their signs are drawn.
        int nKickY = std::rand() % 15 + 15;
        if (std::rand() % 2 == 0)
            nKickX = -nKickX;
        if (std::rand() % 2 == 0)
            nKickY = -nKickY;
        m_offset.x += nKickX;
        m_offset.y += nKickY;
        WrapOffset();
        // The timer is set to 1 and then reduced by the frame's elapsed time. With any elapsed
        // time of 1 ms or more, the next frame kicks again, giving one kick a frame for five
        // frames.
        m_nKickTimer = 1;
        --m_nKicksLeft;
    }
    m_nKickTimer -= m_frameTimer.GetElapsed();
}

void CPelltorView::PauseGame() {
    CPauseDlg dialog;
    // Only a countdown or play can be paused; in any other state no dialog is shown.
    if (m_state != GameState::Playing && m_state != GameState::CountingDown)
        return;
    const GameState remembered = m_state;
    m_frameTimer.Pause();
    // The mouse is the dialog's while it is open; moving it there must not
    // move the playfield afterwards. The next read takes it back.
    m_input.UnacquireMouse();
    // OK returns to the remembered state with the paused time left out of the schedule. Any other
    // result ends the game.
    if (dialog.DoModal() == IDOK) {
        m_frameTimer.Resume();
        m_state = remembered;
    } else {
        m_state = GameState::GameOver;
    }
}

void CPelltorView::OnActivateView(bool bActivate) {
    m_host.SetActive(bActivate);
    // Losing focus pauses the frame timer and regaining it resumes, so time spent in other windows
    // does not count as elapsed game time.
    if (bActivate)
        m_frameTimer.Resume();
    else
        m_frameTimer.Pause();
    if (bActivate)
        m_display.RestoreLostImages();
}

void CPelltorView::OnDraw() {
    // Repaints only after every device was created.
    if (m_bReady)
        m_display.Present();
}
