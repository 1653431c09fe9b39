/*
 * Tests a link label hosted alone in a dialog. Scripted mouse moves and clicks drive the dialog's
 * modal loop, and after each step the underline colour is read back from window pixels. The
 * fixture installs a URL opener that records every address it receives and fails whenever
 * m_strFailure is non-empty, so one test can reach both success and failure. Other tests check
 * which targets IsOpenableUrl accepts, and how a label's text and target fall back to each other.
 */
#include "framework/LinkLabel.h"
#include "DialogScript.h"
#include "DialogTestWindow.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The link's client position, shared by the drawing code, the pixel probe and the mouse helpers so
// that they all aim at the same spot.
constexpr float LinkX = 10;
constexpr float LinkY = 10;

// A dialog that holds one link and nothing else.
class CLinkHostDlg : public CDialog {
public:
    explicit CLinkHostDlg(const std::string& strTarget)
        : CDialog("Link", 140, 40), m_link("Project page") {
        m_link.SetTarget(strTarget);
    }

    CLinkLabel m_link;

protected:
    void DrawControls() override { m_link.Draw(LinkX, LinkY); }
};

// Which of the three link colours the underline of the host's link shows.
uint32_t UnderlineColour(const CDialog& dialog) {
    // Converts the link's client position to window pixels. It then scans a 4 x 8 block that
    // starts 2 right of and 10 below the link's top-left, trying the link, visited and hover
    // colours in that order. The first colour found is returned, and 0 if none is found.
    int nX = 0;
    int nY = 0;
    dialog.ClientToWindow(LinkX, LinkY, nX, nY);
    for (const uint32_t nColour :
         {CLinkLabel::LinkColour, CLinkLabel::VisitedColour, CLinkLabel::HoverColour}) {
        if (HasWindowPixel(nX + 2, nY + 10, 4, 8, nColour))
            return nColour;
    }
    return 0;
}

class LinkLabelTest : public DialogWindowTest {
protected:
    void SetUp() override {
        DialogWindowTest::SetUp();
        // Every address is recorded and its error is set to m_strFailure. The opener reports
        // success only while that string is empty, so a script step can make the next click fail.
        SetUrlOpener([this](const std::string& strUrl, std::string& strError) {
            m_opened.push_back(strUrl);
            strError = m_strFailure;
            return m_strFailure.empty();
        });
    }
    void TearDown() override {
        // An empty opener replaces the lambda, which captures this fixture, before the fixture
        // goes away.
        SetUrlOpener({});
        DialogWindowTest::TearDown();
    }

    // Each address handed to the opener, in the order it was opened.
    std::vector<std::string> m_opened;
    // Why the desktop cannot open an address; empty while it can.
    std::string m_strFailure;
};

// OverLink points 4 below the link's top, AwayFromLink points 20 below it and off the link, and
// ClickLink clicks inside a 4 x 8 area 28 to the right.
void OverLink(const CDialog& dialog) {
    MoveMouseTo(dialog, LinkX + 30, LinkY + 4);
}
void AwayFromLink(const CDialog& dialog) {
    MoveMouseTo(dialog, LinkX + 30, LinkY + 20);
}
void ClickLink(const CDialog& dialog) {
    ClickControl(dialog, LinkX + 28, LinkY, 4, 8);
}

// The steps are: plain colour, hover, plain again, then a successful click. The mouse moves away
// before the check so hover cannot mask the visited colour. Next come hover over visited, and a
// failing click that raises a warning and drops the visited colour. Escape ends the dialog.
TEST_F(LinkLabelTest, ColoursFollowHoverAndTheLastAttemptToOpen) {
    CLinkHostDlg dialog("https://pelltor.invalid/");
    CDialogScript script;
    script
        .Then<CLinkHostDlg>([](CLinkHostDlg& dlg) {
            EXPECT_EQ(UnderlineColour(dlg), CLinkLabel::LinkColour);
            OverLink(dlg);
        })
        .Then<CLinkHostDlg>([](CLinkHostDlg& dlg) {
            EXPECT_EQ(UnderlineColour(dlg), CLinkLabel::HoverColour);
            AwayFromLink(dlg);
        })
        .Then<CLinkHostDlg>([](CLinkHostDlg& dlg) {
            EXPECT_EQ(UnderlineColour(dlg), CLinkLabel::LinkColour);
            ClickLink(dlg);
        })
        .Then<CLinkHostDlg>([](CLinkHostDlg& dlg) { AwayFromLink(dlg); })
        .Then<CLinkHostDlg>([this](CLinkHostDlg& dlg) {
            // m_strFailure was still empty, so the opener received the address once and no message
            // was shown.
            EXPECT_EQ(m_opened, std::vector<std::string>{"https://pelltor.invalid/"});
            EXPECT_TRUE(m_messages.empty());
            EXPECT_EQ(UnderlineColour(dlg), CLinkLabel::VisitedColour);
            OverLink(dlg);
        })
        // Hover shows over the visited colour too.
        .Then<CLinkHostDlg>([this](CLinkHostDlg& dlg) {
            EXPECT_EQ(UnderlineColour(dlg), CLinkLabel::HoverColour);
            // The failure is set before the click, so this click's opener call reports it back as
            // the error text.
            m_strFailure = "No program handles web addresses.";
            ClickLink(dlg);
        })
        .Then<CLinkHostDlg>([](CLinkHostDlg& dlg) { AwayFromLink(dlg); })
        .Then<CLinkHostDlg>([this](CLinkHostDlg& dlg) {
            // The message joins a fixed prefix, a blank line and the opener's error text.
            ASSERT_EQ(m_messages.size(), 1u);
            EXPECT_EQ(m_messages[0].m_strText,
                      "Unable to open hyperlink:\n\nNo program handles web addresses.");
            EXPECT_EQ(m_messages[0].m_strCaption, "Pelltor");
            EXPECT_EQ(m_messages[0].m_icon, MessageIcon::Warning);
            // A failed attempt clears the visited state.
            EXPECT_EQ(UnderlineColour(dlg), CLinkLabel::LinkColour);
            PushKeyPress(SDL_SCANCODE_ESCAPE);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.IsFinished());
    // The failed attempt also reached the opener, so two addresses are recorded.
    EXPECT_EQ(m_opened.size(), 2u);
}

TEST_F(LinkLabelTest, TargetsOtherThanWebAndMailAddressesAreNeverHandedOn) {
    // The desktop's own opener stays installed: a refused target must not
    // reach it.
    SetUrlOpener({});
    // Each target is refused before any opener call, with a message naming the accepted schemes,
    // and the link stays unvisited.
    for (const char* pszTarget : {"file:///etc/passwd", "--help", "javascript:alert(1)"}) {
        SCOPED_TRACE(pszTarget);
        // Cleared for each target so that the count of one applies to this target alone.
        m_messages.clear();
        CLinkHostDlg dialog(pszTarget);
        CDialogScript script;
        script.Then<CLinkHostDlg>([](CLinkHostDlg& dlg) { ClickLink(dlg); })
            .Then<CLinkHostDlg>([this](CLinkHostDlg& dlg) {
                ASSERT_EQ(m_messages.size(), 1u);
                EXPECT_EQ(m_messages[0].m_strText,
                          "Unable to open hyperlink:\n\nOnly web (http, https) and mail (mailto) "
                          "addresses are opened.");
                EXPECT_FALSE(dlg.m_link.IsVisited());
                PushKeyPress(SDL_SCANCODE_ESCAPE);
            });
        dialog.DoModal();
        EXPECT_TRUE(script.IsFinished());
    }
}

// The cases show that scheme letters may be upper case, that a scheme with nothing after it is
// refused, and that a space, newline or DEL character anywhere refuses the address.
TEST(LinkTarget, OnlyWebAndMailAddressesCanBeOpened) {
    const struct {
        const char* pszUrl;
        bool bOpenable;
    } cases[] = {
        {"http://localhost:8642/", true},
        {"https://pelltor.invalid/scores?list=all", true},
        {"HTTPS://PELLTOR.INVALID/", true},
        {"mailto:keeper@pelltor.invalid", true},
        {"", false},
        {"http://", false},
        {"mailto:", false},
        {"ftp://pelltor.invalid/", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"-e", false},
        {"javascript:alert(1)", false},
        {"http://pelltor.invalid/a b", false},
        {"http://pelltor.invalid/\n--help", false},
        {"http://pelltor.invalid/\x7f", false},
    };
    for (const auto& c : cases) {
        std::string strError;
        EXPECT_EQ(IsOpenableUrl(c.pszUrl, strError), c.bOpenable) << c.pszUrl;
        // The error text is filled exactly when the address is refused.
        EXPECT_EQ(strError.empty(), c.bOpenable) << c.pszUrl;
    }
}

// A label built from text alone uses that text as its target until SetTarget replaces it, and the
// text stays unchanged. A label given only a target shows the target as its text.
TEST(LinkTarget, TextAndTargetStandInForEachOther) {
    CLinkLabel textOnly("https://pelltor.invalid/");
    EXPECT_EQ(textOnly.GetTarget(), "https://pelltor.invalid/");
    textOnly.SetTarget("https://elsewhere.invalid/");
    EXPECT_EQ(textOnly.GetTarget(), "https://elsewhere.invalid/");
    EXPECT_EQ(textOnly.GetText(), "https://pelltor.invalid/");

    CLinkLabel targetOnly;
    targetOnly.SetTarget("mailto:keeper@pelltor.invalid");
    EXPECT_EQ(targetOnly.GetText(), "mailto:keeper@pelltor.invalid");
}

} // namespace
