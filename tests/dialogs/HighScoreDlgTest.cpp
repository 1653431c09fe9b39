/*
 * Drives the high score dialog over a local list seeded with Ann, Bob and the fixture's game,
 * using a fake server and a URL opener that records URLs. The tests check the local view's rows
 * and its disabled server controls, and that server lists are fetched only while nothing is loaded
 * or on Reload. They also check what a failed fetch shows, that the comment column keeps its width
 * across the local view, and that credit links work only on server lists. Run sets the local view
 * and appends a final OK click, so every script ends there.
 */
#include "dialogs/HighScoreDlg.h"
#include "DialogScript.h"
#include "ScoreFixture.h"
#include "framework/LinkLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Row texts run index, place, name, score, date and comment. Column 0 is hidden, and the comment
// column is hidden on the local list.
constexpr int CommentColumn = 5;

// The three radio buttons are stacked at x 7: local, all-time and past month.
void ClickLocal(CHighScoreDlg& dlg) {
    ClickControl(dlg, 7, 125, 6, 10);
}
void ClickAllTime(CHighScoreDlg& dlg) {
    ClickControl(dlg, 7, 136, 6, 10);
}
void ClickPastMonth(CHighScoreDlg& dlg) {
    ClickControl(dlg, 7, 147, 6, 10);
}
void ClickReload(CHighScoreDlg& dlg) {
    ClickControl(dlg, 7, 160, 76, 14);
}
void ClickOk(CHighScoreDlg& dlg) {
    ClickControl(dlg, 234, 160, 50, 14);
}
// The last letters of the two credit links that end each row at the
// list's right edge.
void ClickSiteLink(CHighScoreDlg& dlg) {
    ClickControl(dlg, 278, 127, 4, 8);
}
void ClickAuthorLink(CHighScoreDlg& dlg) {
    ClickControl(dlg, 278, 138, 4, 8);
}

class HighScoreDlgTest : public ScoreDialogTest {
protected:
    void SetUp() override {
        ScoreDialogTest::SetUp();
        // Ann and Bob take rows 0 and 1, so the game's score of 42 lands at row 2.
        m_store.InsertLocal(0, {"Ann", 100, "May 01, 2023", "", 0, 5, 2});
        m_store.InsertLocal(1, {"Bob", 90, "May 02, 2023", "", 0, 6, 2});
        EnterGame(GameScore);
        SetUrlOpener([this](const std::string& strUrl, std::string&) {
            m_opened.push_back(strUrl);
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpener({});
        ScoreDialogTest::TearDown();
    }

    // Runs the dialog as the callers do, on the local list.
    void Run(CHighScoreDlg& dialog, CDialogScript& script) {
        // The view is set before DoModal, and the OK step goes last, after the test's own steps.
        dialog.m_nList = CHighScoreDlg::LocalView;
        script.Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickOk(dlg); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(script.IsFinished());
    }

    static std::vector<std::string> Row(const CHighScoreDlg& dlg, int nRow) {
        std::vector<std::string> texts;
        for (int nColumn = 0; nColumn <= CommentColumn; ++nColumn)
            texts.push_back(dlg.GetListCtrl().GetItemText(nRow, nColumn));
        return texts;
    }

    ServerCredits m_credits;
    std::vector<std::string> m_opened;
};

using Texts = std::vector<std::string>;

TEST_F(HighScoreDlgTest, OpensOnTheLocalListWithoutServerControls) {
    // GameTime marks the game's row 2, 0 marks no row, and 6 marks Bob's row 1.
    const struct {
        uint32_t nHighlightTime;
        int nHotRow;
    } cases[] = {{GameTime, 2}, {0, -1}, {6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nHighlightTime);
        CHighScoreDlg dialog(m_store, m_credits);
        dialog.m_nHighlightTime = c.nHighlightTime;
        CDialogScript script;
        script
            .Then<CHighScoreDlg>([&](CHighScoreDlg& dlg) {
                const CScoreListCtrl& list = dlg.GetListCtrl();
                EXPECT_EQ(list.GetItemCount(), 20);
                EXPECT_EQ(list.GetHotItem(), c.nHotRow);
                EXPECT_EQ(list.GetColumnWidth(0), 0);
                EXPECT_EQ(list.GetColumnWidth(CommentColumn), 0);
                EXPECT_EQ(Row(dlg, 0), (Texts{"0", "1:", "Ann", "100", "May 01, 2023", ""}));
                EXPECT_EQ(Row(dlg, 2), (Texts{"2", "3:", "Your Name", "42", "March 07, 2024", ""}));
                // The rows after the three games hold placeholders numbered from 1, so row 19 is
                // 'Empty 17'.
                EXPECT_EQ(Row(dlg, 19), (Texts{"19", "20:", "Empty 17", "0", "", ""}));
                EXPECT_EQ(dlg.GetInfoText(), "");
                // Reload is disabled and the credit links are hidden.
                ClickReload(dlg);
            })
            .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickSiteLink(dlg); });
        Run(dialog, script);
        EXPECT_EQ(m_server.RequestCount(), 0);
        // Neither the disabled Reload button nor the hidden site link did anything.
        EXPECT_TRUE(m_opened.empty());
    }
}

TEST_F(HighScoreDlgTest, ServerListsAreFetchedOnlyWhileNothingIsLoaded) {
    // One reply carries both server lists and the info text: the name_ keys fill the all-time list
    // and the nameM_ keys fill the past-month list.
    m_server.SetReply(200, "name_1=Cy&score_1=120&comment_1=hi there&time_1=1700000000&"
                           "nameM_1=Di&scoreM_1=80&PelltorInfo_1=Season two");
    CHighScoreDlg dialog(m_store, m_credits);
    dialog.m_nHighlightTime = GameTime;
    CDialogScript script;
    script.Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickAllTime(dlg); })
        .Then<CHighScoreDlg>([this](CHighScoreDlg& dlg) {
            EXPECT_EQ(m_server.RequestCount(), 1);
            EXPECT_EQ(dlg.m_nList, CHighScoreDlg::AllTimeView);
            EXPECT_EQ(dlg.GetListCtrl().GetItemCount(), 100);
            EXPECT_EQ(Row(dlg, 0), (Texts{"0", "1:", "Cy", "120", "", "hi there"}));
            // Places missing from the reply become 'Empty n' rows, up to 100 rows.
            EXPECT_EQ(Row(dlg, 99), (Texts{"99", "100:", "Empty 100", "0", "", ""}));
            // The uploaded game came back with its time: its row is marked.
            EXPECT_EQ(dlg.GetListCtrl().GetHotItem(), 0);
            // The comment column opens at width 90 on a server list and is hidden, at width 0, on
            // the local list.
            EXPECT_EQ(dlg.GetListCtrl().GetColumnWidth(CommentColumn), 90);
            EXPECT_EQ(dlg.GetInfoText(), "Season two");
            ClickPastMonth(dlg);
        })
        .Then<CHighScoreDlg>([this](CHighScoreDlg& dlg) {
            // The past-month list comes from the reply already loaded, so there is no second
            // request.
            EXPECT_EQ(m_server.RequestCount(), 1);
            EXPECT_EQ(Row(dlg, 0), (Texts{"0", "1:", "Di", "80", "", ""}));
            EXPECT_EQ(dlg.GetListCtrl().GetHotItem(), -1);
            ClickLocal(dlg);
        })
        .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) {
            EXPECT_EQ(dlg.GetListCtrl().GetItemCount(), 20);
            EXPECT_EQ(dlg.GetListCtrl().GetHotItem(), 2);
            EXPECT_EQ(dlg.GetListCtrl().GetColumnWidth(CommentColumn), 0);
            ClickAllTime(dlg);
        })
        // The radio button of the list shown does nothing.
        .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickAllTime(dlg); })
        .Then<CHighScoreDlg>([this](CHighScoreDlg& dlg) {
            // Neither switching back nor the repeated click on the list already shown fetched
            // anything.
            EXPECT_EQ(m_server.RequestCount(), 1);
            EXPECT_EQ(dlg.GetListCtrl().GetItemCount(), 100);
            m_server.SetReply(200, "name_1=Ed&PelltorInfo_1=Season three");
            ClickReload(dlg);
        })
        .Then<CHighScoreDlg>([this](CHighScoreDlg& dlg) {
            // Reload fetched again even though the lists were loaded, and the new reply replaced
            // the all-time list and the info text.
            EXPECT_EQ(m_server.RequestCount(), 2);
            EXPECT_EQ(dlg.GetListCtrl().GetItemText(0, 2), "Ed");
            EXPECT_EQ(dlg.GetInfoText(), "Season three");
            ClickPastMonth(dlg);
        })
        .Then<CHighScoreDlg>([this](CHighScoreDlg& dlg) {
            EXPECT_EQ(m_server.RequestCount(), 2);
            // The new reply had no nameM_ keys, so the past-month list is all placeholders.
            EXPECT_EQ(dlg.GetListCtrl().GetItemText(0, 2), "Empty 1");
            ClickReload(dlg);
        })
        .Then<CHighScoreDlg>([this](CHighScoreDlg&) { EXPECT_EQ(m_server.RequestCount(), 3); });
    Run(dialog, script);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(HighScoreDlgTest, FailedFetchTellsAndShowsTheListsAsTheyAre) {
    m_server.SetReply(500, "");
    CHighScoreDlg dialog(m_store, m_credits);
    CDialogScript script;
    script.Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickPastMonth(dlg); })
        .Then<CHighScoreDlg>([this](CHighScoreDlg& dlg) {
            ASSERT_EQ(m_messages.size(), 1u);
            EXPECT_EQ(m_messages[0].m_strText, ConnectionErrorText);
            EXPECT_EQ(m_messages[0].m_strCaption, "Connection Error");
            EXPECT_EQ(dlg.GetListCtrl().GetItemCount(), 100);
            // After the failure each server list shows 100 rows, with rows such as 58 reading '-
            // Not Loaded -'.
            EXPECT_EQ(Row(dlg, 57), (Texts{"57", "58:", "- Not Loaded -", "0", "", ""}));
            // Still nothing loaded: the other server list asks again.
            ClickAllTime(dlg);
        })
        .Then<CHighScoreDlg>([this](CHighScoreDlg&) {
            // Each server-list click asks again while nothing is loaded, and each failure shows
            // its own message.
            EXPECT_EQ(m_server.RequestCount(), 2);
            EXPECT_EQ(m_messages.size(), 2u);
        });
    Run(dialog, script);
}

TEST_F(HighScoreDlgTest, CommentColumnKeepsItsWidthAcrossTheLocalList) {
    m_server.SetReply(200, "name_1=Cy");
    CHighScoreDlg dialog(m_store, m_credits);
    CDialogScript script;
    script.Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickAllTime(dlg); })
        .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) {
            // What the player's drag of the column edge does; pushed SDL
            // events cannot hold a button down across frames.
            dlg.GetListCtrl().SetColumnWidth(CommentColumn, 150);
            MoveMouseTo(dlg, 150, 60);
        })
        .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) {
            // The width set by hand is kept on the all-time list.
            EXPECT_EQ(dlg.GetListCtrl().GetColumnWidth(CommentColumn), 150);
            ClickLocal(dlg);
        })
        .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) {
            EXPECT_EQ(dlg.GetListCtrl().GetColumnWidth(CommentColumn), 0);
            ClickPastMonth(dlg);
        })
        .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) {
            // The past-month list shows the width set on the all-time list, so the hand-set width
            // survives the local view instead of going back to 90.
            EXPECT_EQ(dlg.GetListCtrl().GetColumnWidth(CommentColumn), 150);
        });
    Run(dialog, script);
}

TEST_F(HighScoreDlgTest, CreditLinksOpenTheirTargetsWithTheServerLists) {
    // An empty 200 reply still counts as loaded, so the credit links become usable on the server
    // lists.
    m_server.SetReply(200, "");
    m_credits.m_strSiteUrl = "https://scores.invalid/";
    m_credits.m_strAuthorUrl = "mailto:keeper@scores.invalid";
    CHighScoreDlg dialog(m_store, m_credits);
    CDialogScript script;
    script.Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickAllTime(dlg); })
        .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickSiteLink(dlg); })
        .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickAuthorLink(dlg); })
        .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickLocal(dlg); })
        .Then<CHighScoreDlg>([](CHighScoreDlg& dlg) { ClickAuthorLink(dlg); });
    Run(dialog, script);
    // The last author-link click, made on the local list, opened nothing, so only the two clicks
    // on the all-time list count.
    EXPECT_EQ(m_opened, (std::vector<std::string>{"https://scores.invalid/",
                                                  "mailto:keeper@scores.invalid"}));
}

} // namespace
