#include "dialogs/GameOverDlg.h"

#include "dialogs/DialogControls.h"
#include "dialogs/HighScoreDlg.h"
#include "dialogs/UploadDlg.h"
#include "framework/Commands.h"
#include "framework/MessageBox.h"
#include "highscore/HighScoreTable.h"

#include <imgui.h>

namespace {

constexpr const char* UploadedText = "Your score has been uploaded.";
constexpr const char* UploadedCaption = "OK";

} // namespace

CGameOverDlg::CGameOverDlg(CHighScoreTable& store, const GameStats& stats,
                           const ServerCredits& credits)
    : CDialog("Game Over", 257, 182), m_store(store), m_credits(credits), m_stats(stats) {
    m_details.m_nAppeared = stats.m_nAppeared;
    m_details.m_nKilled = stats.m_nKilled;
}

void CGameOverDlg::OnInitDialog() {
    m_editName.SetText(m_stats.m_strEnteredName);
    m_texts = FormatGameOverTexts(m_stats);
    // A game without points can neither get a new name nor be uploaded.
    const bool bHasPoints = m_stats.m_entry.m_nScore != 0;
    m_editName.Enable(bHasPoints);
    m_bUploadEnabled = bHasPoints;
}

void CGameOverDlg::DrawControls() {
    DrawLabel("Game Over", 110, 5, 37, 8, Align::Center);
    DrawGroupBox("Statistics", 7, 15, 243, 80);
    DrawLabel(m_texts.m_strTargetsAppeared, 12, 29, 110, 8);
    DrawLabel(m_texts.m_strBirdsAppeared, 124, 29, 110, 8);
    DrawLabel(m_texts.m_strTargetsKilled, 12, 44, 110, 8);
    DrawLabel(m_texts.m_strBirdsKilled, 124, 44, 110, 8);
    DrawLabel(m_texts.m_strShotsFired, 12, 59, 110, 8);
    DrawLabel(m_texts.m_strShotsWasted, 124, 59, 110, 8);
    if (PushButton("Target Details", 12, 75, 50, 14))
        PostAfterPaint([this] { OnTargetDetails(); });
    DrawLabel(m_texts.m_strQuarterScores, 124, 77, 120, 8);
    DrawLabel(m_texts.m_strTotalScore, 7, 100, 243, 8, Align::Center);
    DrawLabel(m_texts.m_strPosition, 7, 113, 244, 16, Align::Center);
    DrawLabel("Enter your name:", 7, 131, 54, 8);
    if (m_editName.Draw("##name", 15, 141, 228, 14))
        OnKillFocusName();
    ImGui::BeginDisabled(!m_bUploadEnabled);
    if (PushButton("Upload HighScore", 7, 161, 68, 14))
        PostAfterPaint([this] { OnUploadHighScore(); });
    ImGui::EndDisabled();
    if (PushButton("Show HighScores", 79, 161, 68, 14))
        PostAfterPaint([this] { OnShowHighScores(); });
    if (PushButton("OK", 200, 161, 50, 14, true))
        OnOK();
}

void CGameOverDlg::OnOK() {
    // Closing takes the focus from the edit, which keeps what it holds.
    if (m_editName.IsEnabled())
        OnKillFocusName();
    EndDialog(IDOK);
}

void CGameOverDlg::OnCancel() {
    if (m_editName.IsEnabled())
        OnKillFocusName();
    EndDialog(IDCANCEL);
}

void CGameOverDlg::OnTargetDetails() {
    m_details.DoModal();
}

void CGameOverDlg::OnKillFocusName() {
    m_stats.m_strEnteredName = m_editName.GetText();
    CleanQueryText(m_stats.m_strEnteredName);
    m_editName.SetText(m_stats.m_strEnteredName);
    m_store.SetLocalName(m_stats.m_nPosition, m_stats.m_strEnteredName);
    m_stats.m_entry.m_strName = m_stats.m_strEnteredName;
}

void CGameOverDlg::OnShowHighScores() {
    CHighScoreDlg dlg(m_store, m_credits);
    dlg.m_nList = CHighScoreDlg::LocalView;
    dlg.m_nHighlightTime = m_stats.m_entry.m_nTime;
    dlg.DoModal();
}

void CGameOverDlg::OnUploadHighScore() {
    CUploadDlg dlgUpload;
    dlgUpload.m_strName = m_stats.m_entry.m_strName;
    dlgUpload.m_strScore = std::to_string(m_stats.m_entry.m_nScore);
    dlgUpload.m_strDate = m_stats.m_entry.m_strDate;
    if (dlgUpload.DoModal() != IDOK)
        return;
    // Only this dialog's entry takes the comment; the local list keeps none.
    m_stats.m_entry.m_strComment = dlgUpload.m_strComment;
    const std::string strStats =
        BuildStats(m_details.m_nAppeared, m_details.m_nKilled, m_stats.m_nBirdsAppeared,
                   m_stats.m_nBirdsKilled, m_stats.m_nShotsFired);
    if (m_store.UploadScore(m_stats.m_entry, strStats)) {
        ShowMessageBox(UploadedText, UploadedCaption, MessageIcon::Information);
        // The uploaded name can no longer change.
        m_editName.Enable(false);
    } else {
        ShowMessageBox(ConnectionErrorText, ConnectionErrorCaption, MessageIcon::Warning);
    }
}
