// The view's state machine on the real display, input and sound, with the
// shipped pictures, a hidden window and a clock the test drives.
#include "game/PelltorView.h"
#include "dialogs/GameStats.h"
#include "framework/AppWindow.h"
#include "framework/Commands.h"
#include "framework/Dialog.h"
#include "framework/ExecutableDir.h"
#include "game/AppSettings.h"
#include "game/GameHost.h"
#include "highscore/HighScoreTable.h"
#include "support/FakeClock.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Records what the view asks of its host: activation, quit requests, the stats of the last
// finished game and the number of local saves. RunGameOver answers as if the player had entered
// "Ann".
class CTestHost : public CGameHost {
public:
    // Settings and score list are prepared before the fixture builds the view, which reads them
    // through this host.
    CTestHost() : m_strDataDir(GetExecutableDir()) {
        ApplyMouseAccel(m_settings);
        m_store.SetLocalDefaults();
        m_store.SetServerNotLoaded();
    }

    void SetActive(bool bActive) override { m_bActive = bActive; }
    void RequestQuit() override { m_bQuitRequested = true; }
    const AppSettings& GetSettings() const override { return m_settings; }
    CHighScoreTable& GetStore() override { return m_store; }
    const std::string& GetDataDir() const override { return m_strDataDir; }
    std::string RunGameOver(const GameStats& stats) override {
        m_lastGame = stats;
        return "Ann";
    }
    void SaveLocalHighScores() override { ++m_nSaves; }

    AppSettings m_settings;
    CHighScoreTable m_store;
    std::string m_strDataDir;
    bool m_bActive = false;
    bool m_bQuitRequested = false;
    std::optional<GameStats> m_lastGame;
    int m_nSaves = 0;
};

class PelltorViewTest : public ::testing::Test {
protected:
    // Builds the window with a single Start Game command, then initialises and activates the view,
    // which tells the host it is active. It leaves the view on the start screen.
    void SetUp() override {
        ASSERT_TRUE(m_window.Create("Pelltor", {{"Start Game", Command::StartGame}}));
        m_clock.SetTicks(10'000);
        m_view.OnInitialUpdate(m_window);
        ASSERT_TRUE(m_view.IsReady());
        m_view.OnActivateView(true);
        m_view.SetState(GameState::ShowStartScreen);
    }
    // Clears the dialog hook and any SDL events still queued, so a pushed mouse button or a hook
    // from one test cannot reach the next.
    void TearDown() override {
        CDialog::SetModalFrameHook(nullptr);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // One pass of the loop after nMs milliseconds.
    void TickAfter(int nMs) {
        m_clock.SetTicks(m_clock.GetTicks() + static_cast<uint32_t>(nMs));
        m_view.Tick();
    }
    // Passes of 41 ms until the state changes or nLimit passes are done;
    // returns the number of passes.
    int TickUntilStateChanges(int nLimit) {
        const GameState start = m_view.GetState();
        int nPasses = 0;
        while (m_view.GetState() == start && nPasses < nLimit) {
            TickAfter(41);
            ++nPasses;
        }
        return nPasses;
    }
    // The first Tick moves the start screen to WaitForStart, the only state where StartGame starts
    // a game. The next Tick turns NewGame into CountingDown, and the countdown then runs to
    // Playing within 200 passes.
    void StartPlaying() {
        m_view.Tick();
        m_view.OnCommand(Command::StartGame);
        m_view.Tick();
        ASSERT_EQ(m_view.GetState(), GameState::CountingDown);
        TickUntilStateChanges(200);
        ASSERT_EQ(m_view.GetState(), GameState::Playing);
    }
    // The event goes on SDL's queue and is read by the view's input during the next Tick.
    static void PushButton(bool bDown) {
        SDL_Event event{};
        event.type = bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&event);
    }

    CAppWindow m_window;
    CFakeClock m_clock;
    CTestHost m_host;
    // Declared after the host and clock it takes by reference, so both are built before it and
    // destroyed after it.
    CPelltorView m_view{m_host, m_clock};
};

TEST_F(PelltorViewTest, StartsAGameOnlyFromTheWaitingStartScreen) {
    EXPECT_TRUE(m_host.m_bActive);
    // On the start screen the command does nothing; one Tick moves the view on to WaitForStart.
    m_view.OnCommand(Command::StartGame);
    EXPECT_EQ(m_view.GetState(), GameState::ShowStartScreen);
    m_view.Tick();
    EXPECT_EQ(m_view.GetState(), GameState::WaitForStart);
    EXPECT_EQ(m_view.GetIdleWaitMs(), -1);

    // In each of these states the command counts as handled but leaves the state alone.
    for (const GameState state :
         {GameState::CountingDown, GameState::Playing, GameState::GameOver}) {
        m_view.SetState(state);
        EXPECT_TRUE(m_view.OnCommand(Command::StartGame));
        EXPECT_EQ(m_view.GetState(), state);
    }
    m_view.SetState(GameState::WaitForStart);
    // The view does not handle the high score command and returns false.
    EXPECT_FALSE(m_view.OnCommand(Command::HighScore));
    m_view.OnCommand(Command::StartGame);
    EXPECT_EQ(m_view.GetState(), GameState::NewGame);
    // The new game takes the mouse and counts down in the same pass.
    m_view.Tick();
    EXPECT_EQ(m_view.GetState(), GameState::CountingDown);
    EXPECT_EQ(m_view.GetOffset(), (Point{0, 0}));
}

TEST_F(PelltorViewTest, CountdownRunsSeventySixFramesThenPlayEndsAfterSixtySeconds) {
    m_view.Tick();
    m_view.OnCommand(Command::StartGame);
    m_view.Tick();
    // Ticks in frames 1, 26, 51 and 76 at 41 ms: the fourth ends it.
    EXPECT_EQ(TickUntilStateChanges(200), 76);
    EXPECT_EQ(m_view.GetState(), GameState::Playing);
    // Between frames the loop may wait; on time a frame is due at once.
    m_clock.SetTicks(m_clock.GetTicks() + 10);
    // After 10 of the 41 ms have passed, 31 remain before the next frame.
    EXPECT_EQ(m_view.GetIdleWaitMs(), 31);

    const int nFrames = TickUntilStateChanges(2000);
    EXPECT_EQ(m_view.GetState(), GameState::GameOver);
    // 1463 frames of 41 ms make 59,983 ms, still inside the minute; the 1464th makes 60,024 and
    // ends play.
    EXPECT_EQ(nFrames, 60'000 / 41 + 1);

    // The GameOver pass hands the stats to the host's RunGameOver and returns to the start screen.
    m_view.Tick();
    EXPECT_EQ(m_view.GetState(), GameState::ShowStartScreen);
    ASSERT_TRUE(m_host.m_lastGame.has_value());
    EXPECT_EQ(m_host.m_lastGame->m_nScore, 0);
    EXPECT_EQ(m_host.m_lastGame->m_nShotsFired, 0);
    EXPECT_GT(m_host.m_lastGame->m_nTargetsAppeared, 0);
    EXPECT_EQ(m_host.m_lastGame->m_entry.m_nMouseAcc, 2);
    EXPECT_FALSE(m_host.m_lastGame->m_entry.m_strDate.empty());
    // The name from the dialog is the next game's default; the list is saved.
    EXPECT_EQ(m_host.m_store.m_strPlayerName, "Ann");
    EXPECT_EQ(m_host.m_nSaves, 1);
}

TEST_F(PelltorViewTest, AimMovementFollowsAccelerationAndInversion) {
    struct Case {
        int nStep;
        bool bInvertX, bInvertY;
        int dx, dy;
        Point expected;
    };
    // Each move is subtracted from the offset, scaled by the step: times 1 at step 0, 2 at step 2
    // and 4 at step 6. Inversion flips the sign, and the result wraps to 640 x 480; at step 2, dx
    // 8 gives 0 - 16 + 640 = 624.
    const Case cases[] = {
        {0, false, false, 8, 0, {632, 0}},  {2, false, false, 8, 0, {624, 0}},
        {6, false, false, 8, 0, {608, 0}},  {2, true, false, 8, 0, {16, 0}},
        {2, false, true, 0, 8, {0, 16}},    {2, false, false, 0, -8, {0, 16}},
        {0, false, false, -3, 5, {3, 475}},
    };
    for (const Case& c : cases) {
        m_host.m_settings.m_nMouseAccel = c.nStep;
        m_host.m_settings.m_bInvertX = c.bInvertX;
        m_host.m_settings.m_bInvertY = c.bInvertY;
        ApplyMouseAccel(m_host.m_settings);
        // Every case starts a new game, which puts the offset back at (0, 0) and takes the mouse
        // before the move.
        m_view.SetState(GameState::WaitForStart);
        m_view.OnCommand(Command::StartGame);
        m_view.Tick();
        m_view.MoveAim(c.dx, c.dy);
        EXPECT_EQ(m_view.GetOffset(), c.expected)
            << "step " << c.nStep << " move " << c.dx << "," << c.dy;
        // Releases the mouse this case's game took before the next case starts another.
        m_view.GetInput().ReleaseMouse();
    }
}

TEST_F(PelltorViewTest, OffsetWrapsFromTheRightEdge) {
    m_host.m_settings.m_nMouseAccel = 0;
    ApplyMouseAccel(m_host.m_settings);
    m_view.Tick();
    m_view.OnCommand(Command::StartGame);
    m_view.Tick();
    m_view.MoveAim(10, 0); // offset x 630
    ASSERT_EQ(m_view.GetOffset().x, 630);
    m_view.MoveAim(-20, 0); // 650 wraps to 10
    EXPECT_EQ(m_view.GetOffset().x, 10);
}

TEST_F(PelltorViewTest, AShotThrowsTheViewByFiveKicksDrawnInOrder) {
    StartPlaying();
    TickAfter(41);
    const Point before = m_view.GetOffset();

    // The recoil draws first in the frame of the shot: size x, size y, then
    // the two signs.
    std::srand(1234);
    // These draws set the size of the kick, 10..24 in x and 15..29 in y, then pick each sign.
    // Reseeding at 442 makes the view's own draws repeat them.
    int nKickX = std::rand() % 15 + 10;
    int nKickY = std::rand() % 15 + 15;
    if (std::rand() % 2 == 0)
        nKickX = -nKickX;
    if (std::rand() % 2 == 0)
        nKickY = -nKickY;

    std::srand(1234);
    PushButton(true);
    PushButton(false);
    TickAfter(41);
    // Adding 640 and 480 before the modulus keeps a negative sum inside the playfield.
    const Point expected{(before.x + nKickX + 640) % 640, (before.y + nKickY + 480) % 480};
    EXPECT_EQ(m_view.GetOffset(), expected);
    EXPECT_EQ(m_view.GetScoreBoard().GetShots(), 1);

    // Four more kicks in the next four frames, then the view stays put.
    int nMoves = 0;
    Point last = m_view.GetOffset();
    // Eight frames leave room to see that the kicks stop after four.
    for (int nFrame = 0; nFrame < 8; ++nFrame) {
        TickAfter(41);
        if (!(m_view.GetOffset() == last))
            ++nMoves;
        last = m_view.GetOffset();
    }
    EXPECT_EQ(nMoves, 4);
}

TEST_F(PelltorViewTest, HoldingTheButtonFiresOnce) {
    StartPlaying();
    PushButton(true);
    // Five frames with the button held fire only in the first.
    for (int nFrame = 0; nFrame < 5; ++nFrame)
        TickAfter(41);
    EXPECT_EQ(m_view.GetScoreBoard().GetShots(), 1);
    PushButton(false);
    TickAfter(41);
    PushButton(true);
    TickAfter(41);
    EXPECT_EQ(m_view.GetScoreBoard().GetShots(), 2);
}

TEST_F(PelltorViewTest, PauseResumesOrQuitsTheGame) {
    struct Case {
        int nResult;
        GameState expected;
    };
    for (const Case c : {Case{IDOK, GameState::Playing}, Case{IDCANCEL, GameState::GameOver}}) {
        // Each case begins at the start screen, since the cancelled case leaves the game over.
        m_view.SetState(GameState::ShowStartScreen);
        StartPlaying();
        // The hook runs inside the dialog's modal loop. It checks the caption, moves the clock on
        // and closes the dialog with the case's result: OK resumes the game and Cancel ends it.
        CDialog::SetModalFrameHook([&](CDialog& dialog) {
            EXPECT_EQ(dialog.GetCaption(), "Game Paused");
            // Ten seconds pass while the game is paused.
            m_clock.SetTicks(m_clock.GetTicks() + 10'000);
            dialog.EndDialog(c.nResult);
        });
        m_view.PauseGame();
        CDialog::SetModalFrameHook(nullptr);
        EXPECT_EQ(m_view.GetState(), c.expected);
        if (c.expected == GameState::Playing) {
            // The paused time is not game time: the next frame measures 41 ms.
            TickAfter(41);
            EXPECT_EQ(m_view.GetState(), GameState::Playing);
        }
        m_view.GetInput().ReleaseMouse();
    }
}

TEST_F(PelltorViewTest, PauseOutsideAGameShowsNothing) {
    bool bShown = false;
    CDialog::SetModalFrameHook([&](CDialog& dialog) {
        bShown = true;
        dialog.EndDialog(IDOK);
    });
    m_view.Tick();
    m_view.PauseGame();
    // No dialog appears, and the state stays WaitForStart.
    EXPECT_FALSE(bShown);
    EXPECT_EQ(m_view.GetState(), GameState::WaitForStart);
}

TEST_F(PelltorViewTest, DeactivationStopsTheClock) {
    StartPlaying();
    m_view.OnActivateView(false);
    EXPECT_FALSE(m_host.m_bActive);
    m_clock.SetTicks(m_clock.GetTicks() + 30'000);
    m_view.OnActivateView(true);
    // Thirty seconds away from the game do not end it.
    const int nFrames = TickUntilStateChanges(2000);
    EXPECT_EQ(nFrames, 60'000 / 41 + 1);
}

} // namespace
