/*
 * Drives the Game Over dialog with scripted clicks, keys and text, using the score fixture's store
 * and fake server. The tests cover how the name edit's text is cleaned and cut when focus leaves
 * or the dialog closes, and how a zero score locks the name and the upload button. They also cover
 * the request an upload sends, the name lock after a successful upload, a failed and a cancelled
 * upload, and reopening the target details dialog. Helpers click controls by their rectangles in
 * dialog units.
 */
#include "dialogs/GameOverDlg.h"
#include "DialogScript.h"
#include "ScoreFixture.h"
#include "dialogs/HighScoreDlg.h"
#include "dialogs/TargetDetailsDlg.h"
#include "dialogs/UploadDlg.h"
#include "dialogs/WaitDlg.h"
#include "framework/DialogStack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GameOverDlgTest : public ScoreDialogTest {
protected:
    // Nine kinds with 3 appeared and 2 killed each give the totals 27 and 18. A positive score
    // puts the game at position 0; a zero score gives -1, outside the list.
    GameStats MakeStats(int nScore) {
        GameStats stats;
        stats.m_entry = EnterGame(nScore);
        stats.m_nPosition = nScore > 0 ? 0 : -1;
        stats.m_nScore = nScore;
        stats.m_nAppeared = {3, 3, 3, 3, 3, 3, 3, 3, 3};
        stats.m_nKilled = {2, 2, 2, 2, 2, 2, 2, 2, 2};
        stats.m_nTargetsAppeared = 27;
        stats.m_nTargetsKilled = 18;
        stats.m_nBirdsAppeared = 4;
        stats.m_nBirdsKilled = 1;
        stats.m_nShotsFired = 40;
        stats.m_strEnteredName = m_store.m_strPlayerName;
        return stats;
    }

    ServerCredits m_credits;
};

// The name edit with its text replaced by strName: a click at its right end
// puts the cursor after the text, which Backspace then removes.
void ReplaceName(CGameOverDlg& dialog, const std::string& strOld, const std::string& strName) {
    ClickControl(dialog, 15, 143, 246, 14);
    PushKeyPress(SDL_SCANCODE_END);
    // One Backspace per byte of strOld removes the old name when each byte is one character.
    for (size_t i = 0; i < strOld.size(); ++i)
        PushKeyPress(SDL_SCANCODE_BACKSPACE);
    PushText(strName);
}

// Client width of the dialog in dialog units; ClickCloseBox measures the close box from its right
// end.
constexpr float GameOverWidth = 284;

// The OK, Upload and Show High Scores buttons sit side by side on the bottom row, at y 163.
void ClickOk(CGameOverDlg& dialog) {
    ClickControl(dialog, 227, 163, 50, 14);
}
void ClickUpload(CGameOverDlg& dialog) {
    ClickControl(dialog, 7, 163, 78, 14);
}
void ClickShowHighScores(CGameOverDlg& dialog) {
    ClickControl(dialog, 89, 163, 78, 14);
}

// Clicking Show High Scores moves the focus out of the edit. By the time the high score dialog
// opens, '|' has become a space, row 0 of the store has been renamed and that row is marked. The
// click at (234,160) is that dialog's OK button, which returns to the Game Over dialog.
TEST_F(GameOverDlgTest, NameIsCleanedWhenTheEditLosesTheFocusAndRenamesTheRow) {
    // The game's row is first; it still carries the name the store held.
    CGameOverDlg dialog(m_store, MakeStats(GameScore), m_credits);
    ASSERT_EQ(Local(0).m_nTime, GameTime);
    CDialogScript script;
    script.Then<CGameOverDlg>([](CGameOverDlg& dlg) { ReplaceName(dlg, "Your Name", "Ann|Lee"); })
        .Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickShowHighScores(dlg); })
        .Then<CHighScoreDlg>([this](CHighScoreDlg& dlg) {
            EXPECT_EQ(Local(0).m_strName, "Ann Lee");
            EXPECT_EQ(dlg.m_nList, CHighScoreDlg::LocalView);
            EXPECT_EQ(dlg.GetListCtrl().GetHotItem(), 0);
            EXPECT_EQ(dlg.GetListCtrl().GetItemText(0, 2), "Ann Lee");
            ClickControl(dlg, 234, 160, 50, 14);
        })
        .Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickOk(dlg); });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.IsFinished());
    EXPECT_EQ(dialog.GetEnteredName(), "Ann Lee");
    EXPECT_EQ(dialog.GetEntry().m_strName, "Ann Lee");
    EXPECT_EQ(Local(0).m_strName, "Ann Lee");
    // Only the game's row is renamed; the next row keeps its placeholder name.
    EXPECT_EQ(Local(1).m_strName, "Empty 1");
}

TEST_F(GameOverDlgTest, ClosingTakesTheTypedNameCleanedAndCutToThirtyBytes) {
    enum class Close { Enter, CloseBox, Escape };
    // Each of & ? % | becomes a space, and only the first 30 bytes are kept, ending with the space
    // that follows 'too'.
    const std::string strTyped = "A&B?C%D|E - 35 bytes, far too long";
    const struct {
        const char* pszName;
        Close close;
        int nResult;
        std::string strName;
    } cases[] = {
        {"Enter", Close::Enter, IDOK, "A B C D E - 35 bytes, far too "},
        {"CloseBox", Close::CloseBox, IDCANCEL, "A B C D E - 35 bytes, far too "},
        // Escape in the edit first cancels the typing, then the dialog.
        {"Escape", Close::Escape, IDCANCEL, "Your Name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CGameOverDlg dialog(m_store, MakeStats(GameScore), m_credits);
        CDialogScript script;
        script
            .Then<CGameOverDlg>([&](CGameOverDlg& dlg) { ReplaceName(dlg, "Your Name", strTyped); })
            .Then<CGameOverDlg>([&c](CGameOverDlg& dlg) {
                switch (c.close) {
                case Close::Enter:
                    PushKeyPress(SDL_SCANCODE_RETURN);
                    break;
                case Close::CloseBox:
                    ClickCloseBox(dlg, GameOverWidth);
                    break;
                case Close::Escape:
                    PushKeyPress(SDL_SCANCODE_ESCAPE);
                    break;
                }
            });
        // Enter gives IDOK and the close box gives IDCANCEL, and both keep the cleaned name.
        // Escape cancels and keeps the name the store held.
        EXPECT_EQ(dialog.DoModal(), c.nResult);
        EXPECT_TRUE(script.IsFinished());
        EXPECT_EQ(dialog.GetEnteredName(), c.strName);
        EXPECT_EQ(dialog.GetEntry().m_strName, c.strName);
        EXPECT_EQ(Local(0).m_strName, c.strName);
    }
}

// With a score of 0 the edit ignores the typing and the Upload click opens nothing, so no request
// is sent and no message is shown.
TEST_F(GameOverDlgTest, ScoreZeroLocksTheNameAndTheUpload) {
    GameStats stats = MakeStats(0);
    CGameOverDlg dialog(m_store, stats, m_credits);
    CDialogScript script;
    script.Then<CGameOverDlg>([](CGameOverDlg& dlg) { ReplaceName(dlg, "Your Name", "Zed"); })
        .Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickUpload(dlg); })
        // No upload dialog: the Game Over dialog is still on top.
        .Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickOk(dlg); });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.IsFinished());
    EXPECT_EQ(dialog.GetEnteredName(), "Your Name");
    EXPECT_EQ(m_server.RequestCount(), 0);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(GameOverDlgTest, UploadSendsTheCleanedCommentThenLocksTheName) {
    m_server.SetReply(200, "name_1=Ann&score_1=42&time_1=1700000000");
    CServerWaitHook waitHook(m_store);
    std::string strTopDuringRequest;
    // Records the caption of the top dialog while the request runs; the test expects the wait
    // dialog there.
    m_server.SetDuringRequest([&] {
        // The game's thread is blocked in the request meanwhile.
        if (const CDialog* pTop = CDialogStack::Top())
            strTopDuringRequest = pTop->GetCaption();
    });
    CGameOverDlg dialog(m_store, MakeStats(GameScore), m_credits);
    CDialogScript script;
    script.Then<CGameOverDlg>([](CGameOverDlg& dlg) { ReplaceName(dlg, "Your Name", "Ann"); })
        .Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickUpload(dlg); })
        .Then<CUploadDlg>([](CUploadDlg& dlg) {
            // The upload dialog starts with the entered name, the game's score and its date from
            // the fixture.
            EXPECT_EQ(dlg.m_strName, "Ann");
            EXPECT_EQ(dlg.m_strScore, "42");
            EXPECT_EQ(dlg.m_strDate, "March 07, 2024");
            // The comment edit has the focus from the start.
            PushText("a&b?c%d|e");
        })
        .Then<CUploadDlg>([](CUploadDlg& dlg) { ClickControl(dlg, 149, 91, 50, 14); })
        .Then<CGameOverDlg>([this](CGameOverDlg& dlg) {
            // The earlier click at (149,91) in the upload dialog sent the request; (96,91)
            // cancels, as the cancelled-upload test shows.
            EXPECT_EQ(m_server.RequestCount(), 1);
            // The comment is cleaned the same way as the name: & ? % | become spaces.
            EXPECT_EQ(m_server.Param("comment").first, "a b c d e");
            EXPECT_EQ(m_server.Param("my_name").first, "Ann");
            // The nine '3(2)' pairs are the per-kind appeared(killed) counts. They are followed by
            // '4(1)' for the birds and 40 for the shots fired, all taken from MakeStats.
            EXPECT_EQ(m_server.Param("stats").first, "3(2)3(2)3(2)3(2)3(2)3(2)3(2)3(2)3(2)4(1)40");
            ASSERT_EQ(m_messages.size(), 1u);
            EXPECT_EQ(m_messages[0].m_strText, "Your score has been uploaded.");
            EXPECT_EQ(m_messages[0].m_strCaption, "OK");
            // The uploaded name is locked now; the upload button is not.
            ReplaceName(dlg, "Ann", "Bob");
        })
        .Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickUpload(dlg); })
        .Then<CUploadDlg>([](CUploadDlg&) { PushText("second"); })
        .Then<CUploadDlg>([](CUploadDlg& dlg) { ClickControl(dlg, 149, 91, 50, 14); })
        .Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickOk(dlg); });

    // The second request still carries 'Ann', because typing 'Bob' after the first upload had no
    // effect, while the Upload button stayed usable.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.IsFinished());
    EXPECT_EQ(strTopDuringRequest, "Please wait...");
    // The wait dialog has been popped once the request ended.
    EXPECT_TRUE(CDialogStack::IsEmpty());
    EXPECT_EQ(m_server.RequestCount(), 2);
    EXPECT_EQ(m_server.Param("comment").first, "second");
    EXPECT_EQ(m_server.Param("my_name").first, "Ann");
    EXPECT_EQ(dialog.GetEnteredName(), "Ann");
    EXPECT_EQ(dialog.GetEntry().m_strComment, "second");
    // The local list keeps no comment; the server's reply is loaded.
    EXPECT_EQ(Local(0).m_strComment, "");
    EXPECT_TRUE(m_store.IsServerLoaded());
    // The first all-time row comes from the reply set at the start of the test.
    EXPECT_EQ(m_store.GetList(HighScoreList::AllTime)[0].m_strName, "Ann");
}

// A 503 reply shows a warning. The name stays editable and the typed comment is still stored in
// the entry, but nothing from the server is loaded.
TEST_F(GameOverDlgTest, FailedUploadTellsAndKeepsTheNameOpen) {
    m_server.SetReply(503, "busy");
    CGameOverDlg dialog(m_store, MakeStats(GameScore), m_credits);
    CDialogScript script;
    script.Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickUpload(dlg); })
        .Then<CUploadDlg>([](CUploadDlg&) { PushText("hello"); })
        .Then<CUploadDlg>([](CUploadDlg& dlg) { ClickControl(dlg, 149, 91, 50, 14); })
        .Then<CGameOverDlg>([this](CGameOverDlg& dlg) {
            ASSERT_EQ(m_messages.size(), 1u);
            EXPECT_EQ(m_messages[0].m_strText, ConnectionErrorText);
            EXPECT_EQ(m_messages[0].m_strCaption, "Connection Error");
            EXPECT_EQ(m_messages[0].m_icon, MessageIcon::Warning);
            ReplaceName(dlg, "Your Name", "Cy");
        })
        .Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickOk(dlg); });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.IsFinished());
    EXPECT_EQ(dialog.GetEnteredName(), "Cy");
    EXPECT_EQ(dialog.GetEntry().m_strComment, "hello");
    EXPECT_FALSE(m_store.IsServerLoaded());
}

// The button at (96,91) closes the upload dialog without sending, which leaves the entry's comment
// empty.
TEST_F(GameOverDlgTest, CancelledUploadSendsNothing) {
    CGameOverDlg dialog(m_store, MakeStats(GameScore), m_credits);
    CDialogScript script;
    script.Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickUpload(dlg); })
        .Then<CUploadDlg>([](CUploadDlg&) { PushText("never sent"); })
        .Then<CUploadDlg>([](CUploadDlg& dlg) { ClickControl(dlg, 96, 91, 50, 14); })
        .Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickOk(dlg); });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.IsFinished());
    EXPECT_EQ(m_server.RequestCount(), 0);
    EXPECT_EQ(dialog.GetEntry().m_strComment, "");
    EXPECT_TRUE(m_messages.empty());
}

// Opening the details twice checks that each opening gets the game's own counts. The lambda
// captures stats by reference, which lives until DoModal returns below. The click at (165,141)
// closes the details dialog.
TEST_F(GameOverDlgTest, TargetDetailsShowTheGamesCountsEveryTime) {
    GameStats stats = MakeStats(GameScore);
    stats.m_nAppeared = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    stats.m_nKilled = {0, 1, 2, 3, 4, 5, 6, 7, 0};
    CGameOverDlg dialog(m_store, stats, m_credits);
    CDialogScript script;
    for (int nOpening = 0; nOpening < 2; ++nOpening) {
        script.Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickControl(dlg, 12, 75, 64, 14); })
            .Then<CTargetDetailsDlg>([&stats](CTargetDetailsDlg& dlg) {
                EXPECT_EQ(dlg.m_nAppeared, stats.m_nAppeared);
                EXPECT_EQ(dlg.m_nKilled, stats.m_nKilled);
                ClickControl(dlg, 165, 141, 50, 14);
            });
    }
    script.Then<CGameOverDlg>([](CGameOverDlg& dlg) { ClickOk(dlg); });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.IsFinished());
}

} // namespace
