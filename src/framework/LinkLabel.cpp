/*
 * Implements the hyperlink label and the checks on what it may open. Draw places an invisible
 * button the size of the text, paints the text and underline in the state colour, and on a click
 * defers OnClicked until after the paint. OnClicked checks the target, then opens it through the
 * installed opener or SDL. It records the visited state and reports a failure in a message box
 * captioned with the window title.
 */
#include "framework/LinkLabel.h"

#include "framework/AppWindow.h"
#include "framework/Dialog.h"
#include "framework/DialogUnits.h"
#include "framework/MessageBox.h"

#include <SDL.h>
#include <imgui.h>

#include <array>
#include <cctype>
#include <string_view>

namespace {

constexpr const char* OpenErrorText = "Unable to open hyperlink:\n\n";
constexpr const char* DefaultCaption = "Pelltor";

// SDL_OpenURL returns 0 on success; an empty SDL error is replaced, so the message box always has
// a reason to show.
bool OpenWithSdl(const std::string& strUrl, std::string& strError) {
    if (SDL_OpenURL(strUrl.c_str()) == 0)
        return true;
    strError = SDL_GetError();
    if (strError.empty())
        strError = "The desktop could not open the address.";
    return false;
}

UrlOpener& Opener() {
    static UrlOpener s_opener;
    return s_opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

// Splits 0xRRGGBB into channels, each divided by 255, always fully opaque; e.g. LinkColour
// 0x0000EE gives red 0, green 0, blue 238/255.
ImU32 ToImColour(uint32_t clr) {
    return ImGui::GetColorU32(ImVec4(static_cast<float>((clr >> 16) & 0xFF) / 255.0f,
                                     static_cast<float>((clr >> 8) & 0xFF) / 255.0f,
                                     static_cast<float>(clr & 0xFF) / 255.0f, 1.0f));
}

std::string MessageCaption() {
    const CAppWindow* pWindow = CAppWindow::Get();
    if (pWindow != nullptr && pWindow->GetSdlWindow() != nullptr)
        return SDL_GetWindowTitle(pWindow->GetSdlWindow());
    return DefaultCaption;
}

} // namespace

void SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

bool IsOpenableUrl(const std::string& strUrl, std::string& strError) {
    constexpr std::array<std::string_view, 3> Schemes{"http://", "https://", "mailto:"};
    for (const char c : strUrl) {
        const auto byte = static_cast<unsigned char>(c);
        // Any byte up to and including space (tab, newline and the other control codes) or DEL
        // rejects the whole address before the scheme is looked at.
        if (byte <= ' ' || byte == 0x7F) {
            strError = "The address contains a blank or a control character.";
            return false;
        }
    }
    for (const std::string_view scheme : Schemes) {
        // The size check rejects a bare scheme, e.g. "mailto:" with nothing after it.
        if (StartsWithNoCase(strUrl, scheme) && strUrl.size() > scheme.size())
            return true;
    }
    strError = "Only web (http, https) and mail (mailto) addresses are opened.";
    return false;
}

uint32_t CLinkLabel::GetTextColour() const {
    if (m_bMouseOver)
        return HoverColour;
    return m_bWasVisited ? VisitedColour : LinkColour;
}

void CLinkLabel::Draw(float x, float y) {
    const std::string& strText = GetText();
    const ImVec2 size = ImGui::CalcTextSize(strText.c_str());
    ImGui::SetCursorPos(ImVec2(DluToPixelsX(x), ImGui::GetCursorStartPos().y + DluToPixelsY(y)));
    const ImVec2 min = ImGui::GetCursorScreenPos();
    // The label's address keeps the button ID unique when one dialog holds several links.
    ImGui::PushID(this);
    // An empty text still gets a button 1 px wide, since ImGui's invisible button needs a non-zero
    // size.
    const bool bClicked = ImGui::InvisibleButton("link", ImVec2(size.x > 0 ? size.x : 1, size.y));
    ImGui::PopID();
    m_bMouseOver = ImGui::IsItemHovered();
    if (m_bMouseOver) {
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        ImGui::SetTooltip("%s", GetTarget().c_str());
    }
    const ImU32 colour = ToImColour(GetTextColour());
    ImDrawList* pDraw = ImGui::GetWindowDrawList();
    pDraw->AddText(min, colour, strText.c_str());
    if (m_bUnderlined) {
        // A filled rectangle, not a line, so the underline takes the colour
        // exactly.
        const float fBaseline = min.y + size.y - 1.0f;
        pDraw->AddRectFilled(ImVec2(min.x, fBaseline), ImVec2(min.x + size.x, fBaseline + 1.0f),
                             colour);
    }
    // Deferred because OnClicked may show a message box, which must not open while the dialogs are
    // being painted; the lambda holds this, so the label must still exist when it runs.
    if (bClicked)
        CDialog::PostAfterPaint([this] { OnClicked(); });
}

void CLinkLabel::OnClicked() {
    const std::string strTarget = GetTarget();
    std::string strError;
    bool bOpened = IsOpenableUrl(strTarget, strError);
    if (bOpened)
        bOpened = Opener() ? Opener()(strTarget, strError) : OpenWithSdl(strTarget, strError);
    // Visited only on success, so a failed click turns the link back to the unvisited colour.
    SetVisitedState(bOpened);
    if (!bOpened)
        ShowMessageBox(OpenErrorText + strError, MessageCaption(), MessageIcon::Warning);
}
