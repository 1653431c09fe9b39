#include "dialogs/UploadDlg.h"

#include "dialogs/DialogControls.h"
#include "framework/Commands.h"
#include "highscore/ScoreProof.h"

CUploadDlg::CUploadDlg() : CDialog("Upload HighScore", 178, 111) {}

void CUploadDlg::OnInitDialog() {
    m_editComment.SetText(m_strComment);
    m_editComment.SetFocus();
}

void CUploadDlg::DrawControls() {
    DrawLabel("Please make sure you're connected to the internet,\nthen press the Upload button to "
              "submit your score:",
              7, 7, 164, 19);
    DrawLabel("Name:", 7, 28, 22, 8);
    DrawLabel("Score:", 7, 38, 22, 8);
    DrawLabel("Date:", 11, 48, 18, 8);
    DrawLabel(m_strName, 34, 28, 137, 8);
    DrawLabel(m_strScore, 34, 38, 137, 8);
    DrawLabel(m_strDate, 34, 48, 137, 8);
    DrawLabel("Comment to be shown with your highscore:", 7, 63, 136, 8);
    if (m_editComment.Draw("##comment", 14, 71, 157, 14))
        OnKillFocusComment();
    if (PushButton("Cancel", 68, 90, 50, 14))
        OnCancel();
    if (PushButton("Upload", 121, 90, 50, 14, true))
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
