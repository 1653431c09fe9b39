#include "dialogs/OptionsDlg.h"

#include "dialogs/DialogControls.h"
#include "framework/Commands.h"
#include "framework/DialogUnits.h"

#include <imgui.h>

#include <algorithm>

COptionsDlg::COptionsDlg() : CDialog("Options", 159, 102) {}

void COptionsDlg::OnInitDialog() {
    // A trackbar keeps its position inside its range: a stored step outside
    // 0..6 shows at the nearest end.
    m_nSliderPos = std::clamp(m_nMouseAccel, MinStep, MaxStep);
    m_bCheckInvertX = m_bInvertX;
    m_bCheckInvertY = m_bInvertY;
}

void COptionsDlg::DrawControls() {
    DrawGroupBox("Mouse Acceleration", 7, 7, 145, 39);
    DrawLabel("Slow", 13, 22, 16, 8);
    DrawTrackbar(30, 19, 100, 21);
    DrawLabel("Fast", 133, 22, 15, 8);
    DrawCheckBox("Invert mouse X-axis", 7, 52, m_bCheckInvertX);
    DrawCheckBox("Invert mouse Y-axis", 7, 63, m_bCheckInvertY);
    if (PushButton("Default", 102, 51, 50, 14))
        OnDefault();
    if (PushButton("Cancel", 48, 81, 50, 14))
        OnCancel();
    if (PushButton("OK", 102, 81, 50, 14, true))
        OnOK();
}

void COptionsDlg::DrawTrackbar(float x, float y, float w, float h) {
    const float fWidth = DluToPixelsX(w);
    ImGui::SetCursorPos(ImVec2(DluToPixelsX(x), ImGui::GetCursorStartPos().y + DluToPixelsY(y)));
    ImGui::SetNextItemWidth(fWidth);
    ImGui::SliderInt("##accel", &m_nSliderPos, MinStep, MaxStep, "",
                     ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoInput);
    // One tick under each step, where the slider's grab stands for it: the
    // grab is as wide as one step's share of the track, but at least the
    // style's minimum, and moves inside the frame's grab padding.
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    constexpr float GrabPadding = 2.0f;
    const float fTrack = fWidth - 2.0f * GrabPadding;
    const float fGrab =
        std::max(fTrack / static_cast<float>(MaxStep - MinStep + 1), ImGui::GetStyle().GrabMinSize);
    const float fFirst = min.x + GrabPadding + fGrab / 2.0f;
    const float fStride = (fTrack - fGrab) / static_cast<float>(MaxStep - MinStep);
    const float fTickTop = max.y + 2.0f;
    const float fTickBottom = std::min(fTickTop + 4.0f, min.y + DluToPixelsY(h));
    ImDrawList* pDraw = ImGui::GetWindowDrawList();
    for (int nStep = MinStep; nStep <= MaxStep; ++nStep) {
        const float fTickX = fFirst + fStride * static_cast<float>(nStep - MinStep);
        pDraw->AddRectFilled(ImVec2(fTickX - 0.5f, fTickTop), ImVec2(fTickX + 0.5f, fTickBottom),
                             ImGui::GetColorU32(ImGuiCol_Text));
    }
}

void COptionsDlg::OnDefault() {
    m_nSliderPos = DefaultStep;
    m_bCheckInvertX = false;
    m_bCheckInvertY = false;
}

void COptionsDlg::OnOK() {
    m_nMouseAccel = m_nSliderPos;
    m_bInvertX = m_bCheckInvertX;
    m_bInvertY = m_bCheckInvertY;
    EndDialog(IDOK);
}
