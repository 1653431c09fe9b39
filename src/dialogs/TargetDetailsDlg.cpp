#include "dialogs/TargetDetailsDlg.h"

#include "dialogs/DialogControls.h"

#include <string>

namespace {

struct TargetBox {
    const char* pszName;
    int nKind;
    float x;
    float y;
    // Left edge of the labels; the values always stand 38 units right of it.
    float fLabelX;
};

// The grid of boxes row by row, each with the target kind whose counts it
// shows; the 4-point character stands top left.
constexpr TargetBox Boxes[] = {
    {"Zed Horma", 6, 7, 7, 12},       {"Gub Trott", 1, 79, 7, 86},
    {"F. Fenn", 2, 152, 7, 156},      {"Q. X.", 5, 7, 52, 12},
    {"Mox Ulla", 8, 79, 52, 86},      {"Rud E. Brask", 0, 152, 52, 156},
    {"Ivo Plenk", 3, 7, 97, 12},      {"Tobbe Sundrik", 4, 79, 97, 86},
    {"Hugo von Ek", 7, 152, 97, 156},
};

constexpr float BoxWidth = 62;
constexpr float BoxHeight = 35;
constexpr float LabelWidth = 35;
constexpr float ValueOffset = 38;
constexpr float ValueWidth = 12;

} // namespace

CTargetDetailsDlg::CTargetDetailsDlg() : CDialog("Target Details", 221, 162) {}

void CTargetDetailsDlg::DrawControls() {
    for (const TargetBox& box : Boxes) {
        DrawGroupBox(box.pszName, box.x, box.y, BoxWidth, BoxHeight);
        const float fAppearedY = box.y + 10;
        const float fKilledY = box.y + 20;
        DrawLabel("Appeared:", box.fLabelX, fAppearedY, LabelWidth, 8, Align::Right);
        DrawLabel("Killed:", box.fLabelX, fKilledY, LabelWidth, 8, Align::Right);
        const float fValueX = box.fLabelX + ValueOffset;
        const auto nKind = static_cast<size_t>(box.nKind);
        DrawLabel(std::to_string(m_nAppeared[nKind]), fValueX, fAppearedY, ValueWidth, 8,
                  Align::Right);
        DrawLabel(std::to_string(m_nKilled[nKind]), fValueX, fKilledY, ValueWidth, 8,
                  Align::Right);
    }
    if (PushButton("OK", 164, 141, 50, 14, true))
        OnOK();
}
