/*
 * Dialog controls drawn with ImGui. Each function converts dialog-unit coordinates to pixels,
 * places the cursor and draws. The y coordinate is offset by ImGui's cursor start position, while
 * x is not. Labels either wrap or are aligned line by line, and the group box is painted straight
 * into the window's draw list. Check boxes and radio buttons narrow the vertical frame padding
 * while they draw.
 */
#include "dialogs/DialogControls.h"

#include "framework/DialogUnits.h"

#include <imgui.h>

namespace {

// Check boxes and radio buttons are 10 units tall and stand 11 units apart;
// a slimmer frame keeps ImGui's square inside that.
constexpr float SmallFramePaddingY = 1.0f;

// Only y is shifted by the cursor start, so x = 0 is the window's left edge while y = 0 is the
// first content row.
ImVec2 ClientPoint(float x, float y) {
    return ImVec2(DluToPixelsX(x), ImGui::GetCursorStartPos().y + DluToPixelsY(y));
}

} // namespace

void DrawLabel(const std::string& strText, float x, float y, float w, float h,
               CDialog::Align align) {
    const ImVec2 point = ClientPoint(x, y);
    const float fWidth = DluToPixelsX(w);
    if (align == CDialog::Align::Left) {
        ImGui::SetCursorPos(point);
        // Text wraps only when the box is at least two text lines tall. A one-line box lets the
        // text run past its width, because -1 turns wrapping off.
        const bool bWrap = DluToPixelsY(h) >= 2.0f * ImGui::GetTextLineHeight();
        ImGui::PushTextWrapPos(bWrap ? point.x + fWidth : -1.0f);
        ImGui::TextUnformatted(strText.c_str());
        ImGui::PopTextWrapPos();
        return;
    }
    // Each line takes its own place in the box.
    float fLineY = point.y;
    size_t nStart = 0;
    // The <= lets a trailing newline, or an empty string, produce one final empty line. The loop
    // ends once nStart moves past the end.
    while (nStart <= strText.size()) {
        size_t nEnd = strText.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = strText.size();
        const char* pszBegin = strText.c_str() + nStart;
        const char* pszEnd = strText.c_str() + nEnd;
        const float fText = ImGui::CalcTextSize(pszBegin, pszEnd).x;
        // A line wider than the box gets a negative offset. For a box 100 px wide and a 120 px
        // line, centred text starts at -10 and right-aligned text starts at -20.
        const float fOffset =
            align == CDialog::Align::Center ? (fWidth - fText) / 2.0f : fWidth - fText;
        ImGui::SetCursorPos(ImVec2(point.x + fOffset, fLineY));
        ImGui::TextUnformatted(pszBegin, pszEnd);
        fLineY += ImGui::GetTextLineHeight();
        nStart = nEnd + 1;
    }
}

void DrawGroupBox(const std::string& strCaption, float x, float y, float w, float h) {
    const ImVec2 origin = ImGui::GetWindowPos();
    const ImVec2 topLeft = ClientPoint(x, y);
    const float fHalfLine = ImGui::GetTextLineHeight() / 2.0f;
    // The frame's top edge sits half a line down, so the middle of the caption falls on it.
    const ImVec2 min(origin.x + topLeft.x, origin.y + topLeft.y + fHalfLine);
    const ImVec2 max(origin.x + topLeft.x + DluToPixelsX(w),
                     origin.y + topLeft.y + DluToPixelsY(h));
    ImDrawList* pDraw = ImGui::GetWindowDrawList();
    pDraw->AddRect(min, max, ImGui::GetColorU32(ImGuiCol_Border));
    const float fCaptionX = min.x + DluToPixelsX(5.0f);
    const ImVec2 caption = ImGui::CalcTextSize(strCaption.c_str());
    // The caption interrupts the frame's top edge.
    pDraw->AddRectFilled(ImVec2(fCaptionX - 2.0f, min.y - 1.0f),
                         ImVec2(fCaptionX + caption.x + 2.0f, min.y + 1.0f),
                         ImGui::GetColorU32(ImGuiCol_WindowBg));
    pDraw->AddText(ImVec2(fCaptionX, min.y - fHalfLine), ImGui::GetColorU32(ImGuiCol_Text),
                   strCaption.c_str());
}

bool DrawCheckBox(const char* pszLabel, float x, float y, bool& bChecked) {
    ImGui::SetCursorPos(ClientPoint(x, y));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(ImGui::GetStyle().FramePadding.x, SmallFramePaddingY));
    const bool bToggled = ImGui::Checkbox(pszLabel, &bChecked);
    ImGui::PopStyleVar();
    return bToggled;
}

bool DrawRadioButton(const char* pszLabel, float x, float y, bool bChecked) {
    ImGui::SetCursorPos(ClientPoint(x, y));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(ImGui::GetStyle().FramePadding.x, SmallFramePaddingY));
    const bool bClicked = ImGui::RadioButton(pszLabel, bChecked);
    ImGui::PopStyleVar();
    return bClicked;
}
