/*
 * Runs the HighScore dialog, a six-column report list filled from the store's local, all-time or
 * past-month list. Radio buttons switch between the lists, and their handlers are deferred with
 * PostAfterPaint. Choosing a server list fetches the server lists only when none are loaded yet,
 * while Reload always fetches them again and refills the list shown. The comment column is hidden
 * for the local list, and its width is kept for the next server list. The reload button and the
 * credit links are active only while a server list is shown.
 */
#include "dialogs/HighScoreDlg.h"

#include "dialogs/DialogControls.h"
#include "framework/DialogUnits.h"
#include "highscore/HighScoreTable.h"

#include <imgui.h>

#include <string>

namespace {

constexpr int CommentColumn = 5;
constexpr int StartCommentWidth = 90;
// The credit block's rows end at the list's right edge.
constexpr float CreditRightDlu = 284;
constexpr float CreditTopDlu = 127;
constexpr float CreditSecondDlu = 138;

float TextWidthDlu(const std::string& strText) {
    return ImGui::CalcTextSize(strText.c_str()).x / DluToPixelsX(1.0f);
}

} // namespace

CHighScoreDlg::CHighScoreDlg(CHighScoreTable& store, const ServerCredits& credits)
    : CDialog("HighScore", 291, 181), m_store(store), m_linkProduct(credits.m_strProduct),
      m_linkAuthor(credits.m_strAuthor), m_linkSite(credits.m_strSite),
      m_strNotice(credits.m_strNotice) {
    m_linkSite.SetTarget(credits.m_strSiteUrl);
    m_linkAuthor.SetTarget(credits.m_strAuthorUrl);
    m_linkProduct.SetTarget(credits.m_strProductUrl);
}

void CHighScoreDlg::OnInitDialog() {
    for (CLinkLabel* pLink : {&m_linkSite, &m_linkAuthor, &m_linkProduct}) {
        pLink->SetVisitedState(false);
        pLink->SetUnderlined(true);
    }
    m_nCommentWidth = StartCommentWidth;
    using Align = CScoreListCtrl::ColumnAlign;
    // Assigning a default-constructed control clears any columns and rows left from an earlier
    // initialisation, so the six columns below get indices 0 to 5.
    m_list = CScoreListCtrl();
    // Column 0 has zero width and holds each row's item text. The visible columns start at 1, and
    // Comment is column 5, which matches CommentColumn.
    m_list.InsertColumn("", Align::Left, 0);
    m_list.InsertColumn("Pos", Align::Right, 35);
    m_list.InsertColumn("Name", Align::Left, 120);
    m_list.InsertColumn("Score", Align::Right, 40);
    m_list.InsertColumn("Date", Align::Right, 110);
    m_list.InsertColumn("Comment", Align::Left, m_nCommentWidth);
    m_strInfo = m_store.GetServerInfo();
    UpdateCreditControls();
    FillLocal();
}

void CHighScoreDlg::DrawControls() {
    m_list.Draw(7, 7, 277, 102);
    DrawLabel(m_strInfo, 7, 112, 277, 8, Align::Center);
    if (DrawRadioButton("Show Local HighScore", 7, 125, m_nList == LocalView))
        PostAfterPaint([this] { OnShowLocal(); });
    if (DrawRadioButton("Show Global HighScore (All Time)", 7, 136, m_nList == AllTimeView))
        PostAfterPaint([this] { OnShowAllTime(); });
    if (DrawRadioButton("Show Global HighScore (Past Month)", 7, 147, m_nList == PastMonthView))
        PostAfterPaint([this] { OnShowPastMonth(); });
    ImGui::BeginDisabled(!m_bServerControls);
    if (PushButton("Reload HighScore", 7, 160, 76, 14))
        PostAfterPaint([this] { OnReload(); });
    ImGui::EndDisabled();
    if (PushButton("OK", 234, 160, 50, 14, true))
        OnOK();
    if (m_bServerControls)
        DrawCredits();
}

void CHighScoreDlg::DrawCredits() {
    // Each row is laid out from its texts and ends at the list's right edge.
    const std::string strAt = " at ";
    // The row starts at the right edge minus its three widths, so its last character ends at
    // CreditRightDlu. For example, widths of 40, 10 and 50 start the row at 184.
    float x = CreditRightDlu - TextWidthDlu(m_linkProduct.GetText()) - TextWidthDlu(strAt) -
              TextWidthDlu(m_linkSite.GetText());
    m_linkProduct.Draw(x, CreditTopDlu);
    x += TextWidthDlu(m_linkProduct.GetText());
    DrawLabel(strAt, x, CreditTopDlu, TextWidthDlu(strAt), 8);
    x += TextWidthDlu(strAt);
    m_linkSite.Draw(x, CreditTopDlu);

    // The trailing space separates the notice from the author link and is counted in the notice's
    // width.
    const std::string strNotice = m_strNotice + " ";
    x = CreditRightDlu - TextWidthDlu(strNotice) - TextWidthDlu(m_linkAuthor.GetText());
    DrawLabel(strNotice, x, CreditSecondDlu, TextWidthDlu(strNotice), 8);
    m_linkAuthor.Draw(x + TextWidthDlu(strNotice), CreditSecondDlu);
}

void CHighScoreDlg::UpdateCreditControls() {
    if (m_nList == LocalView)
        m_bServerControls = false;
    else if (m_nList == AllTimeView || m_nList == PastMonthView)
        m_bServerControls = true;
}

void CHighScoreDlg::OnShowLocal() {
    // Clicking the view already shown does nothing, so nothing is fetched or refilled.
    if (m_nList == LocalView)
        return;
    m_nList = LocalView;
    UpdateCreditControls();
    FillLocal();
}

void CHighScoreDlg::OnShowAllTime() {
    if (m_nList == AllTimeView)
        return;
    m_nList = AllTimeView;
    UpdateCreditControls();
    // Lists are fetched only when no server data is loaded, so switching between the two server
    // views reuses a single fetch.
    if (!m_store.IsServerLoaded())
        m_store.FetchServerLists();
    FillAllTime();
}

void CHighScoreDlg::OnShowPastMonth() {
    if (m_nList == PastMonthView)
        return;
    m_nList = PastMonthView;
    UpdateCreditControls();
    if (!m_store.IsServerLoaded())
        m_store.FetchServerLists();
    FillPastMonth();
}

void CHighScoreDlg::OnReload() {
    switch (m_nList) {
    case LocalView:
        FillLocal();
        break;
    case AllTimeView:
        m_store.FetchServerLists();
        FillAllTime();
        break;
    case PastMonthView:
        m_store.FetchServerLists();
        FillPastMonth();
        break;
    default:
        break;
    }
}

void CHighScoreDlg::FillLocal() {
    // The local list keeps no comments: its column is hidden, and the width
    // the player gave it waits for the next server list.
    if (m_list.GetColumnWidth(CommentColumn) > 0)
        m_nCommentWidth = m_list.GetColumnWidth(CommentColumn);
    m_list.SetColumnWidth(CommentColumn, 0);
    Fill(HighScoreList::Local);
}

void CHighScoreDlg::FillAllTime() {
    // Restores the remembered width: 90 at first, otherwise whatever the column had when the local
    // list was last chosen.
    m_list.SetColumnWidth(CommentColumn, m_nCommentWidth);
    Fill(HighScoreList::AllTime);
    m_strInfo = m_store.GetServerInfo();
}

void CHighScoreDlg::FillPastMonth() {
    m_list.SetColumnWidth(CommentColumn, m_nCommentWidth);
    Fill(HighScoreList::PastMonth);
    m_strInfo = m_store.GetServerInfo();
}

void CHighScoreDlg::Fill(HighScoreList list) {
    m_list.DeleteAllItems();
    int nHot = -1;
    const auto entries = m_store.GetList(list);
    for (size_t i = 0; i < entries.size(); ++i) {
        const HighScoreEntry& entry = entries[i];
        // Column 0 holds the 0-based index, and column 1 shows it 1-based with a colon, e.g. "1:"
        // for the first row.
        const int nRow = m_list.InsertItem(std::to_string(i));
        m_list.SetItemText(nRow, 1, std::to_string(i + 1) + ":");
        m_list.SetItemText(nRow, 2, entry.m_strName);
        m_list.SetItemText(nRow, 3, std::to_string(entry.m_nScore));
        m_list.SetItemText(nRow, 4, entry.m_strDate);
        m_list.SetItemText(nRow, CommentColumn,
                           list == HighScoreList::Local ? std::string() : entry.m_strComment);
        // A later row with the same time replaces an earlier match, so the last matching row is
        // marked.
        if (entry.m_nTime == m_nHighlightTime)
            nHot = nRow;
    }
    // nHot stays -1 when no row matched, and only a matched row is scrolled into view.
    m_list.SetHotItem(nHot);
    if (nHot >= 0)
        m_list.EnsureVisible(nHot);
}
