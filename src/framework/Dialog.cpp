/*
 * Runs modal dialogs. DoModal pushes the dialog on the shared stack, then loops: it waits for an
 * event, repaints the window (which calls Draw for each stacked dialog) and runs handlers deferred
 * until after the paint, until EndDialog sets the ended flag. Draw sizes and centres the ImGui
 * window from dialog units, and for the live dialog only turns Escape, Enter and the close box
 * into OnCancel or OnOK. A test hook, when set, makes the loop poll instead of wait and runs after
 * each turn.
 */
#include "framework/Dialog.h"

#include "framework/AppWindow.h"
#include "framework/Commands.h"
#include "framework/DialogStack.h"
#include "framework/DialogUnits.h"

#include <SDL.h>
#include <imgui.h>

#include <utility>
#include <vector>

namespace {

// A function-local static, so the one hook is shared by every modal loop, nested ones included.
std::function<void(CDialog&)>& ModalFrameHook() {
    static std::function<void(CDialog&)> s_hook;
    return s_hook;
}

std::vector<std::function<void()>>& AfterPaintHandlers() {
    static std::vector<std::function<void()>> s_handlers;
    return s_handlers;
}

// Runs the handlers posted during the last paint, and those they post in
// turn, repainting after each round so that their effects show.
void RunAfterPaintHandlers(CAppWindow& window) {
    while (!AfterPaintHandlers().empty()) {
        // Moving the list out first lets handlers post new ones into the emptied vector; those run
        // in the next round, after the repaint.
        const std::vector<std::function<void()>> handlers = std::move(AfterPaintHandlers());
        // A moved-from vector is valid but unspecified, so it is cleared to be sure it starts
        // empty.
        AfterPaintHandlers().clear();
        for (const std::function<void()>& fnHandler : handlers)
            fnHandler();
        window.Repaint();
    }
}

// A dialog gives the mouse back to the system for as long as it is open,
// as a dialog over an exclusive game would, and takes it again after.
class CReleasedMouse {
public:
    // Remembers whether relative mode was on, so the destructor turns back on only what this
    // object turned off.
    CReleasedMouse() : m_bWasRelative(SDL_GetRelativeMouseMode() == SDL_TRUE) {
        if (m_bWasRelative)
            SDL_SetRelativeMouseMode(SDL_FALSE);
    }
    ~CReleasedMouse() {
        if (m_bWasRelative)
            SDL_SetRelativeMouseMode(SDL_TRUE);
    }
    CReleasedMouse(const CReleasedMouse&) = delete;
    CReleasedMouse& operator=(const CReleasedMouse&) = delete;

private:
    bool m_bWasRelative;
};

} // namespace

CDialog::CDialog(std::string strCaption, int nWidthDlu, int nHeightDlu)
    : m_strCaption(std::move(strCaption)), m_nWidthDlu(nWidthDlu), m_nHeightDlu(nHeightDlu) {}

CDialog::~CDialog() = default;

void CDialog::SetModalFrameHook(std::function<void(CDialog&)> hook) {
    ModalFrameHook() = std::move(hook);
}

void CDialog::PostAfterPaint(std::function<void()> fnHandler) {
    AfterPaintHandlers().push_back(std::move(fnHandler));
}

void CDialog::ClientToWindow(float fXDlu, float fYDlu, int& nX, int& nY) const {
    nX = static_cast<int>(m_fClientLeft + DluToPixelsX(fXDlu));
    nY = static_cast<int>(m_fClientTop + DluToPixelsY(fYDlu));
}

void CDialog::EndDialog(int nResult) {
    m_nResult = nResult;
    m_bEnded = true;
}

int CDialog::DoModal() {
    CAppWindow* pWindow = CAppWindow::Get();
    if (pWindow == nullptr)
        return IDCANCEL;

    // Reset, so a dialog object can be run again after an earlier EndDialog; the result defaults
    // to IDCANCEL.
    m_bEnded = false;
    m_nResult = IDCANCEL;
    m_bFocusPending = true;
    // Constructed before the push, so the mouse stays released for the whole loop and is taken
    // back only when DoModal returns.
    CReleasedMouse releasedMouse;
    CDialogStack::Push(this);
    OnInitDialog();
    bool bQuitRequested = false;
    pWindow->Repaint();
    while (!m_bEnded) {
        SDL_Event event;
        // With a frame hook installed the loop polls (timeout 0), so the hook runs every turn even
        // when no event arrives; otherwise it blocks until an event.
        const int nTimeout = ModalFrameHook() ? 0 : -1;
        if (pWindow->WaitEvent(event, nTimeout)) {
            if (event.type == SDL_QUIT) {
                // The program is asked to end: close the dialog as if
                // cancelled and let the outer loop see the request again.
                bQuitRequested = true;
                OnCancel();
                // OnCancel may be overridden not to end the dialog; the dialog is ended anyway so
                // the quit cannot be swallowed.
                if (!m_bEnded)
                    EndDialog(IDCANCEL);
            } else {
                pWindow->HandleEvent(event);
            }
        }
        // Repaints every turn, also when no event came, so the after-paint handlers and the hook
        // see a current frame.
        pWindow->Repaint();
        RunAfterPaintHandlers(*pWindow);
        if (ModalFrameHook() && !m_bEnded)
            ModalFrameHook()(*this);
    }
    CDialogStack::Pop();
    // The quit is posted again after the pop, so the enclosing loop (an outer dialog or the main
    // loop) ends too.
    if (bQuitRequested)
        pWindow->PostQuit();
    // Repaints without this dialog, so whatever lies beneath shows at once.
    pWindow->Repaint();
    return m_nResult;
}

void CDialog::Draw(bool bLive) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // The title bar height is added because the dialog units size only the client area.
    const float fTitleHeight = ImGui::GetFontSize() + 2.0f * style.FramePadding.y;
    const ImVec2 size(DluToPixelsX(static_cast<float>(m_nWidthDlu)),
                      DluToPixelsY(static_cast<float>(m_nHeightDlu)) + fTitleHeight);
    const CAppWindow* pWindow = CAppWindow::Get();
    const float fTop = pWindow != nullptr ? static_cast<float>(pWindow->GetMenuBarHeight()) : 0.0f;
    // Centred over the view below the menu bar; e.g. a dialog 200 DLU wide is 300 px, so x = (640
    // - 300) / 2 = 170.
    const ImVec2 pos((CAppWindow::ViewWidth - size.x) / 2.0f,
                     fTop + (CAppWindow::ViewHeight - size.y) / 2.0f);
    // Set only when the window appears; later frames leave the position alone.
    ImGui::SetNextWindowPos(pos, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(size, ImGuiCond_Always);
    // Focus is requested once when the dialog is live. A dialog drawn beneath another re-arms the
    // flag, so it takes the focus again when the upper one closes.
    if (bLive && m_bFocusPending) {
        ImGui::SetNextWindowFocus();
        m_bFocusPending = false;
    }
    if (!bLive)
        m_bFocusPending = true;

    bool bOpen = true;
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                                   ImGuiWindowFlags_NoScrollWithMouse;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    // The address after "##" keeps the ImGui ID unique per dialog object, so two dialogs with the
    // same caption keep separate window state while showing the same title.
    const std::string strId =
        m_strCaption + "##dialog" + std::to_string(reinterpret_cast<uintptr_t>(this));
    // Only a live dialog with a close box gets one; clicking it makes ImGui set bOpen to false.
    ImGui::Begin(strId.c_str(), bLive && m_bCloseBox ? &bOpen : nullptr, flags);
    ImGui::PopStyleVar();
    // Recorded for ClientToWindow: the screen point where the client area starts, below the title
    // bar.
    m_fClientLeft = ImGui::GetCursorScreenPos().x;
    m_fClientTop = ImGui::GetCursorScreenPos().y;
    // Dialogs below the top one are drawn greyed out and take no input.
    ImGui::BeginDisabled(!bLive);
    DrawControls();
    ImGui::EndDisabled();
    const bool bEscape = bLive && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
    const bool bEnter =
        bLive && (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                  ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false));
    ImGui::End();

    // A control may already have ended the dialog during DrawControls; then no key may give a
    // second result.
    if (m_bEnded)
        return;
    if (!bOpen || bEscape)
        OnCancel();
    else if (bEnter)
        OnOK();
}

void CDialog::PlaceControl(float x, float y, float w) const {
    // Y is measured from the cursor start so it falls below the title bar; with window padding
    // pushed to zero, x counts from the window's left edge.
    ImGui::SetCursorPos(ImVec2(DluToPixelsX(x), ImGui::GetCursorStartPos().y + DluToPixelsY(y)));
    ImGui::SetNextItemWidth(DluToPixelsX(w));
}

void CDialog::StaticText(const std::string& strText, float x, float y, float w, float /*h*/,
                         Align align) const {
    const float fWidth = DluToPixelsX(w);
    float fOffset = 0.0f;
    if (align != Align::Left) {
        const float fText = ImGui::CalcTextSize(strText.c_str()).x;
        // E.g. w = 60 DLU (90 px) and text 40 px wide: centred the offset is 25 px, right-aligned
        // 50 px; text wider than the box starts at the left.
        fOffset = align == Align::Center ? (fWidth - fText) / 2.0f : fWidth - fText;
        if (fOffset < 0.0f)
            fOffset = 0.0f;
    }
    ImGui::SetCursorPos(
        ImVec2(DluToPixelsX(x) + fOffset, ImGui::GetCursorStartPos().y + DluToPixelsY(y)));
    // Wraps at the right edge of the text box; the height is not enforced.
    ImGui::PushTextWrapPos(DluToPixelsX(x) + fWidth);
    ImGui::TextUnformatted(strText.c_str());
    ImGui::PopTextWrapPos();
}

bool CDialog::PushButton(const char* pszLabel, float x, float y, float w, float h,
                         bool bDefault) const {
    ImGui::SetCursorPos(ImVec2(DluToPixelsX(x), ImGui::GetCursorStartPos().y + DluToPixelsY(y)));
    if (bDefault) {
        // The default button gets a thicker border in the active button colour; both pushes are
        // popped right after the button.
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 2.0f);
        ImGui::PushStyleColor(ImGuiCol_Border, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    }
    const bool bClicked = ImGui::Button(pszLabel, ImVec2(DluToPixelsX(w), DluToPixelsY(h)));
    if (bDefault) {
        ImGui::PopStyleColor();
        ImGui::PopStyleVar();
    }
    return bClicked;
}
