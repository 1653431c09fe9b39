#pragma once

#include "dialogs/TextEdit.h"
#include "framework/Dialog.h"

#include <string>

// "Upload HighScore": shows what will be sent and asks for a comment.
// "Upload" ends it with IDOK, "Cancel" with IDCANCEL.
class CUploadDlg : public CDialog {
public:
    static constexpr size_t CommentLimit = 50;

    CUploadDlg();

    // Set by the caller before the dialog runs.
    std::string m_strName;
    std::string m_strScore;
    std::string m_strDate;
    // Read by the caller after IDOK; cleaned for the upload query.
    std::string m_strComment;

protected:
    void OnInitDialog() override;
    void DrawControls() override;
    void OnOK() override;

private:
    // The comment edit lost the keyboard focus.
    void OnKillFocusComment();

    CTextEdit m_editComment{CommentLimit};
};
