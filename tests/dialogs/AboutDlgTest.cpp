/*
 * Checks the About dialog's links through a URL opener that records each URL instead of opening
 * it. In each case the homepage link opens, the mail link opens a mailto URL only when an address
 * is set, no message box appears and the dialog ends with IDOK.
 */
#include "dialogs/AboutDlg.h"
#include "DialogScript.h"
#include "DialogTestWindow.h"
#include "framework/LinkLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AboutDlgTest : public DialogWindowTest {
protected:
    void SetUp() override {
        DialogWindowTest::SetUp();
        // Returning true reports every open as successful, and the empty m_messages check at the
        // end confirms that no message box followed.
        SetUrlOpener([this](const std::string& strUrl, std::string&) {
            m_opened.push_back(strUrl);
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpener({});
        DialogWindowTest::TearDown();
    }

    std::vector<std::string> m_opened;
};

TEST_F(AboutDlgTest, LinksOpenTheSettingsTargetsAndTheMailLinkNeedsAnAddress) {
    const struct {
        const char* pszMail;
        std::vector<std::string> opened;
    } cases[] = {
        {"", {"https://pelltor.invalid/"}},
        {"keeper@pelltor.invalid", {"mailto:keeper@pelltor.invalid", "https://pelltor.invalid/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszMail);
        m_opened.clear();
        AboutTexts texts;
        texts.m_strMailAddress = c.pszMail;
        texts.m_strHomepage = "https://pelltor.invalid/";
        // No icon file in this directory: the dialog goes without it.
        CAboutDlg dialog(texts, "/nonexistent/");
        CDialogScript script;
        script
            .Then<CAboutDlg>([](CAboutDlg& dlg) {
                for (const CLinkLabel* pLink : {&dlg.GetHomeLink(), &dlg.GetMailLink()})
                    EXPECT_FALSE(pLink->IsVisited());
                EXPECT_EQ(dlg.GetHomeLink().GetText(), "https://pelltor.invalid/");
                // The expected order, mailto before the homepage, shows that this first click hits
                // the mail link and the second click hits the homepage link. The third click ends
                // the dialog with IDOK.
                ClickControl(dlg, 14, 50, 4, 8);
            })
            .Then<CAboutDlg>([](CAboutDlg& dlg) { ClickControl(dlg, 14, 73, 4, 8); })
            .Then<CAboutDlg>([](CAboutDlg& dlg) { ClickControl(dlg, 243, 250, 50, 14); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(script.IsFinished());
        EXPECT_EQ(m_opened, c.opened);
        EXPECT_TRUE(m_messages.empty());
    }
}

} // namespace
