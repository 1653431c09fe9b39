#pragma once

#include "framework/Dialog.h"
#include "framework/MessageBox.h"

// The modal message box drawn with ImGui: an icon, the text and OK.
class CMessageBoxDlg : public CDialog {
public:
    CMessageBoxDlg(std::string strText, std::string strCaption, MessageIcon icon);

protected:
    void DrawControls() override;

private:
    std::string m_strText;
    MessageIcon m_icon;
};
