/*
 * Saves a PNG picture of each dialog, one file per named case, for viewing by eye rather than for
 * checking values. Shoot runs a dialog modally through CDialogScript in three steps: an optional
 * preparing step, an empty step, then a step that saves the window and cancels. The cases fill the
 * dialogs with sample stats, a canned server reply and typed text, so the pictures show filled-in
 * content. The wait dialog is not run modally: it is pushed on the dialog stack, painted and
 * popped.
 */
#include "DialogScript.h"
#include "ScoreFixture.h"
#include "WindowPixels.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/GameOverDlg.h"
#include "dialogs/HighScoreDlg.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/PauseDlg.h"
#include "dialogs/TargetDetailsDlg.h"
#include "dialogs/UploadDlg.h"
#include "dialogs/WaitDlg.h"
#include "framework/DialogStack.h"
#include "framework/ExecutableDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

// Pictures of every dialog for a person to look at, saved to
// /tmp/pelltor-dialogs/ when PELLTOR_DIALOG_SHOTS is set.

namespace {

const std::filesystem::path ShotDir = "/tmp/pelltor-dialogs";

class DialogShotsTest : public ScoreDialogTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp, so without the variable the base fixture's window is
        // never created and the test body does not run.
        if (std::getenv("PELLTOR_DIALOG_SHOTS") == nullptr)
            GTEST_SKIP() << "set PELLTOR_DIALOG_SHOTS to save the pictures";
        ScoreDialogTest::SetUp();
        std::filesystem::create_directories(ShotDir);
    }

    // Runs the dialog, lets fnPrepare act on it, and saves the window once
    // the dialog has settled.
    template <typename TDialog>
    void Shoot(TDialog& dialog, const std::string& strName,
               std::function<void(TDialog&)> fnPrepare = nullptr) {
        CDialogScript script;
        if (fnPrepare)
            script.Then<TDialog>(fnPrepare);
        // One turn more for the frames that follow the last input.
        script.Then<TDialog>([](TDialog&) {});
        // Capturing strName by reference works because this step runs inside DoModal, before Shoot
        // returns.
        script.Then<TDialog>([&](TDialog& dlg) {
            EXPECT_TRUE(SaveWindowPng((ShotDir / (strName + ".png")).string()));
            dlg.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        EXPECT_TRUE(script.IsFinished());
    }

    // The per-kind counts add up to the totals: 5+7+6+4+8+6+3+5+7 = 51 appeared and
    // 3+5+4+2+6+5+2+3+4 = 34 killed. Position 0 is the top of the local list.
    GameStats SampleGame() {
        GameStats stats;
        stats.m_entry = EnterGame(GameScore);
        stats.m_nPosition = 0;
        stats.m_nScore = GameScore;
        stats.m_nAppeared = {5, 7, 6, 4, 8, 6, 3, 5, 7};
        stats.m_nKilled = {3, 5, 4, 2, 6, 5, 2, 3, 4};
        stats.m_nTargetsAppeared = 51;
        stats.m_nTargetsKilled = 34;
        stats.m_nBirdsAppeared = 9;
        stats.m_nBirdsKilled = 2;
        stats.m_nShotsFired = 47;
        stats.m_nQuarterScore = {12, 9, -1, 22};
        stats.m_strEnteredName = "Your Name";
        return stats;
    }
};

TEST_F(DialogShotsTest, EveryDialog) {
    const ServerCredits credits;
    {
        CGameOverDlg dialog(m_store, SampleGame(), credits);
        Shoot(dialog, "game-over");
    }
    {
        // A score of 0 and position -1 show the dialog for a game that missed the local list.
        GameStats stats = SampleGame();
        stats.m_entry.m_nScore = 0;
        stats.m_nScore = 0;
        stats.m_nPosition = -1;
        CGameOverDlg dialog(m_store, stats, credits);
        Shoot(dialog, "game-over-no-score");
    }
    {
        CTargetDetailsDlg dialog;
        dialog.m_nAppeared = {5, 7, 6, 4, 8, 6, 3, 5, 117};
        dialog.m_nKilled = {3, 5, 4, 2, 6, 5, 2, 3, 104};
        Shoot(dialog, "target-details");
    }
    {
        CUploadDlg dialog;
        dialog.m_strName = "Your Name";
        dialog.m_strScore = "42";
        dialog.m_strDate = "March 07, 2024";
        // The explicit template argument is needed because TDialog cannot be deduced from a lambda
        // against std::function<void(TDialog&)>.
        Shoot<CUploadDlg>(dialog, "upload", [](CUploadDlg&) { PushText("Best game so far"); });
    }
    {
        CHighScoreDlg dialog(m_store, credits);
        dialog.m_nList = CHighScoreDlg::LocalView;
        dialog.m_nHighlightTime = GameTime;
        Shoot(dialog, "highscore-local");
    }
    {
        // The game came back as position 60: the list scrolls to it.
        m_server.SetReply(200, "name_1=Ann Lee&score_1=120&date_1=March 01, 2024&comment_1=Got the "
                               "bird twice&name_2=Bob&score_2=97&date_2=February 11, 2024&"
                               "name_60=Your Name&score_60=42&time_60=1700000000&"
                               "PelltorInfo_1=Season 3 runs until June");
        CHighScoreDlg dialog(m_store, credits);
        dialog.m_nList = CHighScoreDlg::LocalView;
        dialog.m_nHighlightTime = GameTime;
        // This click hits the same rectangle as ClickAllTime in the high score tests, so the
        // all-time list is fetched from the reply set above.
        Shoot<CHighScoreDlg>(dialog, "highscore-all-time",
                             [](CHighScoreDlg& dlg) { ClickControl(dlg, 7, 136, 6, 10); });
    }
    {
        COptionsDlg dialog;
        dialog.m_nMouseAccel = 2;
        dialog.m_bInvertY = true;
        Shoot(dialog, "options");
    }
    {
        AboutTexts texts;
        texts.m_strMailAddress = "keeper@pelltor.invalid";
        CAboutDlg dialog(texts, GetExecutableDir());
        Shoot(dialog, "about");
    }
    {
        CPauseDlg dialog;
        Shoot(dialog, "pause");
    }
    {
        CWaitDlg dialog;
        // Pushing the dialog onto the stack and repainting draws it over the window without a
        // modal loop. Pop then restores the stack.
        CDialogStack::Push(&dialog);
        m_window.Repaint();
        EXPECT_TRUE(SaveWindowPng((ShotDir / "wait.png").string()));
        CDialogStack::Pop();
    }
}

} // namespace
