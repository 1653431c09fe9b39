/*
 * Parameterised test of the options dialog. Each case presets the mouse step and both invert
 * flags, scripts a list of clicks and key presses, and runs DoModal. It then checks the result and
 * what remains in the members. The cases show that OK writes the controls back, that Cancel, the
 * close box and Escape leave the members as they were, and that a step outside 0 to 6 is shown
 * clamped and saved clamped.
 */
#include "dialogs/OptionsDlg.h"
#include "DialogScript.h"
#include "DialogTestWindow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// The user actions a case can script, one modal step each.
enum class Action {
    Default,
    ToggleX,
    ToggleY,
    SlideToSlow,
    SlideToFast,
    Ok,
    Cancel,
    CloseBox,
    Escape
};

// Starting member values, the actions, the expected DoModal result, and the member values expected
// after the dialog closes.
struct OptionsCase {
    const char* pszName;
    int nStep;
    bool bInvertX;
    bool bInvertY;
    std::vector<Action> actions;
    int nResult;
    int nStepAfter;
    bool bInvertXAfter;
    bool bInvertYAfter;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const OptionsCase& c, std::ostream* pStream) {
    *pStream << c.pszName;
}

// Used only to find the close box at the right end of the title bar.
constexpr float DialogWidth = 159;

// Most actions click a fixed rectangle given as x, y, width and height in client coordinates.
// SlideToSlow and SlideToFast click near the two ends of the slider. The close box is found from
// the dialog width, and Escape is queued as a key press.
void Perform(COptionsDlg& dialog, Action action) {
    switch (action) {
    case Action::Default:
        ClickControl(dialog, 102, 51, 50, 14);
        break;
    case Action::ToggleX:
        ClickControl(dialog, 7, 52, 6, 10);
        break;
    case Action::ToggleY:
        ClickControl(dialog, 7, 63, 6, 10);
        break;
    case Action::SlideToSlow:
        ClickControl(dialog, 30, 19, 4, 12);
        break;
    case Action::SlideToFast:
        ClickControl(dialog, 126, 19, 4, 12);
        break;
    case Action::Ok:
        ClickControl(dialog, 102, 81, 50, 14);
        break;
    case Action::Cancel:
        ClickControl(dialog, 48, 81, 50, 14);
        break;
    case Action::CloseBox:
        ClickCloseBox(dialog, DialogWidth);
        break;
    case Action::Escape:
        PushKeyPress(SDL_SCANCODE_ESCAPE);
        break;
    }
}

class OptionsDlgTest : public DialogWindowTest,
                       public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(OptionsDlgTest, ControlsAndWhatTheyLeaveInTheMembers) {
    const OptionsCase& c = GetParam();
    COptionsDlg dialog;
    dialog.m_nMouseAccel = c.nStep;
    dialog.m_bInvertX = c.bInvertX;
    dialog.m_bInvertY = c.bInvertY;
    CDialogScript script;
    // Each action becomes its own script step, run in list order while the dialog is open.
    for (const Action action : c.actions)
        script.Then<COptionsDlg>([action](COptionsDlg& dlg) { Perform(dlg, action); });

    EXPECT_EQ(dialog.DoModal(), c.nResult);
    EXPECT_TRUE(script.IsFinished());
    EXPECT_EQ(dialog.m_nMouseAccel, c.nStepAfter);
    EXPECT_EQ(dialog.m_bInvertX, c.bInvertXAfter);
    EXPECT_EQ(dialog.m_bInvertY, c.bInvertYAfter);
}

// DefaultThenOk shows that Default sets step 2 and clears both invert flags. DefaultThenCancel
// shows that Cancel discards those changes. Steps 9 and -3 come back as 6 and 0 after a plain OK.
// The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionsDlgTest,
    ::testing::Values(
        OptionsCase{
            "DefaultThenOk", 5, true, true, {Action::Default, Action::Ok}, IDOK, 2, false, false},
        OptionsCase{"DefaultThenCancel",
                    5,
                    true,
                    true,
                    {Action::Default, Action::Cancel},
                    IDCANCEL,
                    5,
                    true,
                    true},
        OptionsCase{"ChangesThenCloseBox",
                    3,
                    false,
                    true,
                    {Action::ToggleX, Action::ToggleY, Action::SlideToFast, Action::CloseBox},
                    IDCANCEL,
                    3,
                    false,
                    true},
        OptionsCase{"ChangesThenEscape",
                    1,
                    false,
                    false,
                    {Action::ToggleX, Action::SlideToFast, Action::Escape},
                    IDCANCEL,
                    1,
                    false,
                    false},
        OptionsCase{"SlowestAndInvertYThenOk",
                    6,
                    false,
                    false,
                    {Action::SlideToSlow, Action::ToggleY, Action::Ok},
                    IDOK,
                    0,
                    false,
                    true},
        OptionsCase{"FastestAndInvertXThenOk",
                    0,
                    false,
                    true,
                    {Action::SlideToFast, Action::ToggleX, Action::Ok},
                    IDOK,
                    6,
                    true,
                    true},
        OptionsCase{
            "StepAboveTheRangeShowsAtFast", 9, true, false, {Action::Ok}, IDOK, 6, true, false},
        OptionsCase{
            "StepBelowTheRangeShowsAtSlow", -3, false, false, {Action::Ok}, IDOK, 0, false, false}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return info.param.pszName; });

} // namespace
