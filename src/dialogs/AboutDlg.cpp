/*
 * Draws the About dialog on every frame in dialog units: two title lines, a notice, an optional
 * mail link, a homepage link and a boxed rules text, with OK to close. OnInitDialog must run
 * before drawing. It loads the icon from the data directory and points the two links at the
 * configured homepage and at a mailto: target built from the mail address.
 */
#include "dialogs/AboutDlg.h"

#include "dialogs/DialogControls.h"

#include <utility>

namespace {

// The resource's arrangement, 49 units wider and 18 taller: its texts take
// more room in DejaVu Sans than in the 8-point dialog font, and each block
// starts below the lines of the one before.
constexpr const char* IconFile = "pelltor-64.png";
constexpr const char* MailScheme = "mailto:";

} // namespace

CAboutDlg::CAboutDlg(const AboutTexts& texts, std::string strDataDir)
    : CDialog("About Pelltor", 300, 270), m_texts(texts), m_strDataDir(std::move(strDataDir)),
      m_linkHome(texts.m_strHomepage), m_linkMail(texts.m_strMailAddress) {}

void CAboutDlg::OnInitDialog() {
    // The data directory and the file name are joined with no separator, so m_strDataDir must
    // already end with one.
    m_icon.Load(m_strDataDir + IconFile);
    m_linkHome.SetVisitedState(false);
    m_linkHome.SetTarget(m_texts.m_strHomepage);
    m_linkHome.SetUnderlined(true);
    m_linkMail.SetVisitedState(false);
    // The target is the scheme followed by the address, e.g. "mailto:x@y".
    m_linkMail.SetTarget(MailScheme + m_texts.m_strMailAddress);
    m_linkMail.SetUnderlined(true);
}

void CAboutDlg::DrawControls() {
    m_icon.Draw(13, 7, 20, 20);
    DrawLabel("Pelltor - Version 1.4     (2005.08.21)", 40, 7, 161, 8);
    DrawLabel(m_texts.m_strSecondTitle, 40, 17, 246, 8);
    DrawLabel("Pelltor comes without any warranty or support, but if you have problems, questions "
              "or any comments about it, feel free to send me an email.",
              7, 30, 286, 18);
    // With no mail address configured the mail link is not drawn, and its row stays empty; the
    // rows below keep their fixed positions.
    if (!m_texts.m_strMailAddress.empty())
        m_linkMail.Draw(13, 50);
    DrawLabel(m_texts.m_strHomepageText, 7, 63, 286, 9);
    m_linkHome.Draw(13, 73);
    DrawGroupBox("Rules", 7, 87, 286, 159);
    DrawLabel("The goal is to gain as much points as possible by shooting down so many targets "
              "you can under 1 minute.\n4 points: Zed Horma\n2 points: Gub Trott - F. Fenn - Q.X. "
              "- Mox Ulla\n1 points: Rud E. Brask - Ivo Plenk - Tobbe Sundrik - Hugo von Ek",
              13, 99, 274, 46);
    DrawLabel("If you hit a bird you loose 2 points.\nIf you miss a shot you loose 1 point.", 13,
              148, 274, 18);
    DrawLabel("If you're good enough you can submit your score to the global highscore list. Just "
              "enter your name in the 'Game Over' dialog and press the 'Upload Highscore' button.",
              13, 171, 274, 28);
    DrawLabel("Select 'Options' in the menu to set the mouse acceleration and to invert the "
              "crosshair movement.\n\nGood Luck!",
              13, 203, 274, 37);
    // Pressing OK closes the dialog through OnOK.
    if (PushButton("OK", 243, 250, 50, 14, true))
        OnOK();
}
