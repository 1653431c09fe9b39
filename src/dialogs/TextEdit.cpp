/*
 * Wraps an ImGui InputText around a fixed, zero-filled char buffer of limit plus one bytes, so the
 * last byte always stays a terminator. SetText cuts the text to the limit at a UTF-8 boundary.
 * Draw applies a pending focus request and reports the frame in which editing ends.
 */
#include "dialogs/TextEdit.h"

#include "framework/DialogUnits.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

namespace {

bool IsUtf8Continuation(char c) {
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

CTextEdit::CTextEdit(size_t nLimit) : m_buffer(nLimit + 1, '\0') {}

void CTextEdit::SetText(const std::string& strText) {
    size_t nLength = std::min(strText.size(), m_buffer.size() - 1);
    // With a limit of 50, if byte 50 continues a sequence, the cut steps back to that sequence's
    // lead byte, so the character is dropped whole.
    while (nLength > 0 && nLength < strText.size() && IsUtf8Continuation(strText[nLength]))
        --nLength;
    if (GetText() == strText.substr(0, nLength))
        return;
    // The whole buffer is zeroed, so no tail of a longer earlier text follows the new one.
    std::fill(m_buffer.begin(), m_buffer.end(), '\0');
    std::memcpy(m_buffer.data(), strText.data(), nLength);
}

std::string CTextEdit::GetText() const {
    return std::string(m_buffer.data());
}

bool CTextEdit::Draw(const char* pszId, float x, float y, float w, float h) {
    ImGui::SetCursorPos(ImVec2(DluToPixelsX(x), ImGui::GetCursorStartPos().y + DluToPixelsY(y)));
    // The frame fills the control's height, the text sits in its middle.
    const float fPaddingY = std::max(0.0f, (DluToPixelsY(h) - ImGui::GetTextLineHeight()) / 2.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(ImGui::GetStyle().FramePadding.x, fPaddingY));
    ImGui::SetNextItemWidth(DluToPixelsX(w));
    ImGui::BeginDisabled(!m_bEnabled);
    // The focus request waits while the edit is disabled and is used at the first enabled paint.
    if (m_bFocusPending && m_bEnabled) {
        ImGui::SetKeyboardFocusHere();
        m_bFocusPending = false;
    }
    ImGui::InputText(pszId, m_buffer.data(), m_buffer.size());
    // IsItemDeactivated is true in the frame in which the edit stops being active.
    const bool bLostFocus = ImGui::IsItemDeactivated();
    ImGui::EndDisabled();
    ImGui::PopStyleVar();
    return bLostFocus;
}
