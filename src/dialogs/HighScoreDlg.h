#pragma once

#include "dialogs/DialogSettings.h"
#include "dialogs/ScoreListCtrl.h"
#include "framework/Dialog.h"
#include "framework/LinkLabel.h"

#include <cstdint>

class CHighScoreTable;
enum class HighScoreList;

// "HighScore": one of the store's three lists in a report list, the row of
// the game just played marked, the server lists fetched on demand, and the
// score service's credit block while a server list is shown.
class CHighScoreDlg : public CDialog {
public:
    static constexpr int LocalView = 0;
    static constexpr int AllTimeView = 1;
    static constexpr int PastMonthView = 2;

    CHighScoreDlg(CHighScoreTable& store, const ServerCredits& credits);

    // m_nTime of the row to mark; 0 marks none unless a row has time 0.
    uint32_t m_nHighlightTime = 0;
    // The list shown: LocalView, AllTimeView or PastMonthView. The callers
    // set LocalView before the dialog runs.
    int m_nList = -1;

    const CScoreListCtrl& GetListCtrl() const { return m_list; }
    CScoreListCtrl& GetListCtrl() { return m_list; }
    const std::string& GetInfoText() const { return m_strInfo; }

protected:
    void OnInitDialog() override;
    void DrawControls() override;

private:
    void OnShowLocal();
    void OnShowAllTime();
    void OnShowPastMonth();
    void OnReload();

    void FillLocal();
    void FillAllTime();
    void FillPastMonth();
    void Fill(HighScoreList list);
    void UpdateCreditControls();
    void DrawCredits();

    CHighScoreTable& m_store;
    CLinkLabel m_linkProduct;
    CLinkLabel m_linkAuthor;
    CLinkLabel m_linkSite;
    std::string m_strNotice;
    // The reload button and the credit block are for the server lists.
    bool m_bServerControls = true;
    CScoreListCtrl m_list;
    // The width the comment column gets back when a server list is shown.
    int m_nCommentWidth = 90;
    std::string m_strInfo;
};
