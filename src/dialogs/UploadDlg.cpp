#include "dialogs/UploadDlg.h"

#include "dialogs/DialogControls.h"
#include "framework/Commands.h"
#include "highscore/ScoreProof.h"

// The layout of the resource, 28 units wider for the introduction's lines
// in DejaVu Sans; the buttons and the edit keep to the right edge.
CUploadDlg::CUploadDlg() : CDialog("Upload HighScore", 206, 111) {}

void CUploadDlg::OnInitDialog() {
    m_editComment.SetText(m_strComment);
    m_editComment.SetFocus();
}

void CUploadDlg::DrawControls() {
    DrawLabel("Please make sure you're connected to the internet,\nthen press the Upload button to "
              "submit your score:",
              7, 7, 192, 19);
    DrawLabel("Name:", 7, 28, 27, 8, Align::Right);
    DrawLabel("Score:", 7, 38, 27, 8, Align::Right);
    DrawLabel("Date:", 7, 48, 27, 8, Align::Right);
    DrawLabel(m_strName, 38, 28, 161, 8);
    DrawLabel(m_strScore, 38, 38, 161, 8);
    DrawLabel(m_strDate, 38, 48, 161, 8);
    DrawLabel("Comment to be shown with your highscore:", 7, 63, 192, 8);
    if (m_editComment.Draw("##comment", 14, 72, 185, 14))
        OnKillFocusComment();
    if (PushButton("Cancel", 96, 91, 50, 14))
        OnCancel();
    if (PushButton("Upload", 149, 91, 50, 14, true))
        OnOK();
}

void CUploadDlg::OnKillFocusComment() {
    m_strComment = m_editComment.GetText();
    CleanQueryText(m_strComment);
    m_editComment.SetText(m_strComment);
}

void CUploadDlg::OnOK() {
    // The comment goes into the upload query: it is cleaned however the
    // dialog is confirmed, also by Enter while the edit has the focus.
    OnKillFocusComment();
    EndDialog(IDOK);
}
