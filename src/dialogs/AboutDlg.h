#pragma once

#include "dialogs/DialogSettings.h"
#include "dialogs/IconImage.h"
#include "framework/Dialog.h"
#include "framework/LinkLabel.h"

#include <string>

// "About Pelltor": name and version, a notice, the mail and homepage links
// and the rules of the game.
class CAboutDlg : public CDialog {
public:
    // The application icon is read from "pelltor-64.png" in strDataDir, the
    // program directory ending with a separator.
    CAboutDlg(const AboutTexts& texts, std::string strDataDir);

    const CLinkLabel& GetHomeLink() const { return m_linkHome; }
    const CLinkLabel& GetMailLink() const { return m_linkMail; }

protected:
    void OnInitDialog() override;
    void DrawControls() override;

private:
    AboutTexts m_texts;
    std::string m_strDataDir;
    CIconImage m_icon;
    CLinkLabel m_linkHome;
    CLinkLabel m_linkMail;
};
