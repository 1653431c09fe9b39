#include "dialogs/TargetDetailsDlg.h"

#include "dialogs/DialogControls.h"

#include <string>

namespace {

struct TargetBox {
    const char* pszName;
    int nKind;
    float x;
    float y;
};

// The grid of boxes row by row, each with the target kind whose counts it
// shows; the 4-point character stands top left. The boxes are a little
// wider than the resource's so that "Appeared:" in DejaVu Sans leaves room
// for a three-digit count.
constexpr TargetBox Boxes[] = {
    {"Zed Horma", 6, 7, 7},  {"Gub Trott", 1, 78, 7},      {"F. Fenn", 2, 149, 7},
    {"Q. X.", 5, 7, 52},     {"Mox Ulla", 8, 78, 52},      {"Rud E. Brask", 0, 149, 52},
    {"Ivo Plenk", 3, 7, 97}, {"Tobbe Sundrik", 4, 78, 97}, {"Hugo von Ek", 7, 149, 97},
};

constexpr float BoxWidth = 66;
constexpr float BoxHeight = 35;
// Labels end 42 units, values 61 units right of the box's left edge.
constexpr float LabelRight = 42;
constexpr float ValueRight = 61;
constexpr float ValueWidth = 17;

} // namespace

CTargetDetailsDlg::CTargetDetailsDlg() : CDialog("Target Details", 222, 162) {}

void CTargetDetailsDlg::DrawControls() {
    for (const TargetBox& box : Boxes) {
        DrawGroupBox(box.pszName, box.x, box.y, BoxWidth, BoxHeight);
        const float fAppearedY = box.y + 10;
        const float fKilledY = box.y + 20;
        DrawLabel("Appeared:", box.x, fAppearedY, LabelRight, 8, Align::Right);
        DrawLabel("Killed:", box.x, fKilledY, LabelRight, 8, Align::Right);
        const float fValueX = box.x + ValueRight - ValueWidth;
        const auto nKind = static_cast<size_t>(box.nKind);
        DrawLabel(std::to_string(m_nAppeared[nKind]), fValueX, fAppearedY, ValueWidth, 8,
                  Align::Right);
        DrawLabel(std::to_string(m_nKilled[nKind]), fValueX, fKilledY, ValueWidth, 8, Align::Right);
    }
    if (PushButton("OK", 165, 141, 50, 14, true))
        OnOK();
}
