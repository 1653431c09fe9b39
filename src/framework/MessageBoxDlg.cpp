/*
 * Sizes and draws the ImGui message box. The size is estimated from character and line counts
 * before any ImGui frame exists. The constructor passes that size to CDialog. DrawControls draws a
 * coloured icon shape, the text to its right and a centred default OK button near the bottom,
 * which ends the dialog through OnOK.
 */
#include "framework/MessageBoxDlg.h"

#include "framework/DialogUnits.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float MarginDlu = 10.0f;
constexpr float IconDlu = 20.0f;
constexpr float ButtonWidthDlu = 50.0f;
constexpr float ButtonHeightDlu = 14.0f;
constexpr float MaxTextWidthDlu = 300.0f;

ImVec2 TextSizeDlu(const std::string& strText) {
    // The box is sized before ImGui's frame starts; DejaVu Sans at 13 px
    // averages about 7 px a character and 15 px a line.
    size_t nLongest = 0;
    size_t nLines = 1;
    size_t nCurrent = 0;
    for (char c : strText) {
        if (c == '\n') {
            ++nLines;
            nCurrent = 0;
        } else {
            nLongest = std::max(nLongest, ++nCurrent);
        }
    }
    const float fWidthPx =
        std::min(static_cast<float>(nLongest) * 7.0f, DluToPixelsX(MaxTextWidthDlu));
    // Overflow of the longest line past the 450 px cap adds wrapped lines; e.g. 100 characters on
    // one line is 700 px, so 1 + 700 / 450 truncates to 2 lines, 450 px wide.
    const size_t nWrapped = nLines + static_cast<size_t>(static_cast<float>(nLongest) * 7.0f /
                                                         DluToPixelsX(MaxTextWidthDlu));
    // Converted back to dialog units: the 450 px, 2-line example gives 300 x about 18.5 DLU.
    return ImVec2(fWidthPx / 1.5f, static_cast<float>(nWrapped) * 15.0f / 1.625f);
}

int BoxWidthDlu(const std::string& strText) {
    // Three margins: left of the icon, between icon and text, and right of the text. The box is
    // never narrower than the button plus two margins; the 300 DLU text gives 30 + 20 + 300 = 350.
    const float fWidth = MarginDlu * 3 + IconDlu + TextSizeDlu(strText).x;
    return static_cast<int>(std::ceil(std::max(fWidth, ButtonWidthDlu + 2 * MarginDlu)));
}

int BoxHeightDlu(const std::string& strText) {
    // The content row is at least as tall as the icon; 18.5 DLU of text still takes 20, so the box
    // is 30 + 20 + 14 = 64 DLU high.
    const float fContent = std::max(IconDlu, TextSizeDlu(strText).y);
    return static_cast<int>(std::ceil(MarginDlu * 3 + fContent + ButtonHeightDlu));
}

void DrawIcon(MessageIcon icon, ImVec2 topLeft, float fSize) {
    ImDrawList* pDraw = ImGui::GetWindowDrawList();
    const ImVec2 centre(topLeft.x + fSize / 2, topLeft.y + fSize / 2);
    // Information shows "i"; Warning and Error show "!". Below, the glyph is centred and nudged
    // down by 8% of the icon size.
    const char* pszGlyph = icon == MessageIcon::Information ? "i" : "!";
    switch (icon) {
    case MessageIcon::Warning:
        pDraw->AddTriangleFilled(ImVec2(centre.x, topLeft.y),
                                 ImVec2(topLeft.x + fSize, topLeft.y + fSize),
                                 ImVec2(topLeft.x, topLeft.y + fSize), IM_COL32(240, 190, 30, 255));
        break;
    case MessageIcon::Error:
        pDraw->AddCircleFilled(centre, fSize / 2, IM_COL32(210, 50, 40, 255));
        break;
    case MessageIcon::Information:
        pDraw->AddCircleFilled(centre, fSize / 2, IM_COL32(40, 110, 210, 255));
        break;
    }
    const ImVec2 glyph = ImGui::CalcTextSize(pszGlyph);
    pDraw->AddText(ImVec2(centre.x - glyph.x / 2, centre.y - glyph.y / 2 + fSize * 0.08f),
                   icon == MessageIcon::Warning ? IM_COL32(40, 30, 0, 255) : IM_COL32_WHITE,
                   pszGlyph);
}

} // namespace

CMessageBoxDlg::CMessageBoxDlg(std::string strText, std::string strCaption, MessageIcon icon)
    : CDialog(std::move(strCaption), BoxWidthDlu(strText), BoxHeightDlu(strText)),
      m_strText(std::move(strText)), m_icon(icon) {}

void CMessageBoxDlg::DrawControls() {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    DrawIcon(m_icon, ImVec2(origin.x + DluToPixelsX(MarginDlu), origin.y + DluToPixelsY(MarginDlu)),
             DluToPixelsY(IconDlu));
    const ImVec2 text = TextSizeDlu(m_strText);
    // The text box gets one margin more than the estimated width before it wraps.
    StaticText(m_strText, MarginDlu * 2 + IconDlu, MarginDlu, text.x + MarginDlu, text.y);
    // The width comes from the actual ImGui window, converted back to DLU. The height is
    // recomputed with the constructor's estimate, so the button sits one margin above the bottom
    // of the client area.
    const float fWidth = ImGui::GetWindowWidth() / 1.5f;
    const float fHeight = BoxHeightDlu(m_strText);
    if (PushButton("OK", (fWidth - ButtonWidthDlu) / 2, fHeight - MarginDlu - ButtonHeightDlu,
                   ButtonWidthDlu, ButtonHeightDlu, true))
        OnOK();
}
