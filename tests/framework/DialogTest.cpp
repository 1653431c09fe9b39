/*
 * Tests the modal dialog loop against a real application window. It covers key presses, clicks
 * posted from a per-frame hook at computed positions, a quit event, a message box, and a click on
 * the menu bar. SetUp creates the window with one menu command and flushes pending events so that
 * startup events do not reach the first dialog.
 */
#include "dialogs/PauseDlg.h"
#include "framework/AppWindow.h"
#include "framework/Commands.h"
#include "framework/DialogStack.h"
#include "framework/MessageBox.h"
#include "support/EventScript.h"

#include <gtest/gtest.h>

namespace {

struct DialogTest : ::testing::Test {
    CAppWindow window;

    void SetUp() override {
        ASSERT_TRUE(window.Create("Pelltor", {{"Start Game", Command::StartGame}}));
        window.Show();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The frame hook captures the test's locals, so it is removed before they go out of scope.
    void TearDown() override { CDialog::SetModalFrameHook(nullptr); }
};

TEST_F(DialogTest, PauseDialogKeys) {
    PushKeyPress(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(CPauseDlg().DoModal(), IDCANCEL);
    PushKeyPress(SDL_SCANCODE_RETURN);
    EXPECT_EQ(CPauseDlg().DoModal(), IDOK);
    EXPECT_TRUE(CDialogStack::IsEmpty());
}

// nLeft is (640 - 193.5) / 2 = 223. The click's y is 10 pixels above the bottom edge of a 94-pixel
// dialog centred in 480, measured from below the menu bar. A button at 20 units is 30 pixels in,
// and one at 95 units is 142 pixels in.
TEST_F(DialogTest, PauseDialogButtons) {
    // The dialog is centred in the view: 129 x 58 units is 193.5 x 94.25
    // pixels under a title bar.
    const int nLeft = static_cast<int>((640 - 193.5) / 2);
    int nClicks = 0;
    int nButtonX = 0;
    // The click is posted on the first frame only. After 50 frames the dialog is ended with -1, so
    // a missed click fails the check instead of hanging.
    CDialog::SetModalFrameHook([&](CDialog& dialog) {
        if (++nClicks > 50)
            dialog.EndDialog(-1);
        else if (nClicks == 1)
            PushClick(nLeft + nButtonX, window.GetMenuBarHeight() + (480 + 94) / 2 - 10);
    });
    nButtonX = static_cast<int>(20 * 1.5);
    EXPECT_EQ(CPauseDlg().DoModal(), IDCANCEL);
    // Reset so that the second dialog posts its own click.
    nClicks = 0;
    nButtonX = static_cast<int>(95 * 1.5);
    EXPECT_EQ(CPauseDlg().DoModal(), IDOK);
}

// The quit event cancels the dialog but remains in the queue for the main loop.
TEST_F(DialogTest, QuitRequestCancelsTheDialogAndStaysQueued) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(CPauseDlg().DoModal(), IDCANCEL);
    SDL_Event event{};
    ASSERT_TRUE(window.WaitEvent(event, 0));
    EXPECT_EQ(event.type, static_cast<Uint32>(SDL_QUIT));
}

TEST_F(DialogTest, MessageBoxOnTheWindowEndsWithOk) {
    PushKeyPress(SDL_SCANCODE_RETURN);
    ShowMessageBox("Could not establish a connection.", "Connection Error", MessageIcon::Warning);
    EXPECT_TRUE(CDialogStack::IsEmpty());
}

TEST_F(DialogTest, MenuClickPostsItsCommand) {
    window.Repaint();
    PushClick(20, window.GetMenuBarHeight() / 2);
    int nCommand = 0;
    // Up to 20 turns, each handling at most one event and repainting, until a command appears.
    for (int nTurn = 0; nTurn < 20 && nCommand == 0; ++nTurn) {
        SDL_Event event;
        if (window.WaitEvent(event, 0)) {
            nCommand = GetCommand(event);
            window.HandleEvent(event);
        }
        window.Repaint();
    }
    EXPECT_EQ(nCommand, Command::StartGame);
}

} // namespace
