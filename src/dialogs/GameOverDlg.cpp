#include "dialogs/GameOverDlg.h"

#include "dialogs/DialogControls.h"
#include "dialogs/HighScoreDlg.h"
#include "dialogs/UploadDlg.h"
#include "framework/Commands.h"
#include "framework/MessageBox.h"
#include "highscore/HighScoreTable.h"

#include <imgui.h>

namespace {

// The layout of the resource, grown where DejaVu Sans needs more room than
// the 8-point dialog font it was made for: the statistics take three-digit
// counts in both columns, and the buttons hold their whole captions.
constexpr int DialogWidth = 284;
constexpr float RightColumn = 144;

constexpr const char* UploadedText = "Your score has been uploaded.";
constexpr const char* UploadedCaption = "OK";

} // namespace

CGameOverDlg::CGameOverDlg(CHighScoreTable& store, const GameStats& stats,
                           const ServerCredits& credits)
    : CDialog("Game Over", DialogWidth, 184), m_store(store), m_credits(credits), m_stats(stats) {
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
    DrawLabel("Game Over", 0, 5, DialogWidth, 8, Align::Center);
    DrawGroupBox("Statistics", 7, 15, 270, 80);
    DrawLabel(m_texts.m_strTargetsAppeared, 12, 29, 128, 8);
    DrawLabel(m_texts.m_strBirdsAppeared, RightColumn, 29, 130, 8);
    DrawLabel(m_texts.m_strTargetsKilled, 12, 44, 128, 8);
    DrawLabel(m_texts.m_strBirdsKilled, RightColumn, 44, 130, 8);
    DrawLabel(m_texts.m_strShotsFired, 12, 59, 128, 8);
    DrawLabel(m_texts.m_strShotsWasted, RightColumn, 59, 130, 8);
    if (PushButton("Target Details", 12, 75, 64, 14))
        PostAfterPaint([this] { OnTargetDetails(); });
    DrawLabel(m_texts.m_strQuarterScores, RightColumn, 77, 130, 8);
    DrawLabel(m_texts.m_strTotalScore, 7, 100, 270, 8, Align::Center);
    DrawLabel(m_texts.m_strPosition, 7, 112, 270, 16, Align::Center);
    DrawLabel("Enter your name:", 7, 133, 70, 8);
    if (m_editName.Draw("##name", 15, 143, 254, 14))
        OnKillFocusName();
    ImGui::BeginDisabled(!m_bUploadEnabled);
    if (PushButton("Upload HighScore", 7, 163, 78, 14))
        PostAfterPaint([this] { OnUploadHighScore(); });
    ImGui::EndDisabled();
    if (PushButton("Show HighScores", 89, 163, 78, 14))
        PostAfterPaint([this] { OnShowHighScores(); });
    if (PushButton("OK", 227, 163, 50, 14, true))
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
