/*
 * Owns the single SDL window, its renderer and the ImGui context, and publishes itself through a
 * file-level pointer that Get returns after Create succeeds. Events pass through WaitEvent and
 * HandleEvent. Input is given to ImGui and schedules a few Repaint calls. Each Repaint draws the
 * menu bar, every dialog on the stack and the game's view texture below the menu. Destroy undoes
 * whatever Create got as far as, so it serves both a failed Create and the destructor.
 */
#include "framework/AppWindow.h"

#include "framework/Commands.h"
#include "framework/Dialog.h"
#include "framework/DialogStack.h"

#include <SDL.h>
#include <SDL_image.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cstdio>
#include <utility>

namespace {

// This is set only at the end of a successful Create and cleared by Destroy.
CAppWindow* g_pAppWindow = nullptr;

constexpr const char* DialogFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float DialogFontSize = 13.0f;
// Input keeps ImGui painting for this many frames: a click needs one frame
// to see the button go down and one to see it come up.
constexpr int FramesAfterInput = 2;

void SetUpImGuiStyle() {
    ImGuiIO& io = ImGui::GetIO();
    // ImGui writes neither an ini file nor a log file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The file is probed first, so a missing font falls back to ImGui's built-in one instead of
    // being loaded.
    if (FILE* pFont = std::fopen(DialogFontPath, "rb")) {
        std::fclose(pFont);
        io.Fonts->AddFontFromFileTTF(DialogFontPath, DialogFontSize);
    } else {
        io.Fonts->AddFontDefault();
    }
    ImGui::StyleColorsLight();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 3.0f;
    style.FrameRounding = 2.0f;
    style.FramePadding = ImVec2(6.0f, 4.0f);
    style.WindowBorderSize = 1.0f;
    style.FrameBorderSize = 1.0f;
}

// Returns whether the event changes activation and writes the new state into bActive. Gaining
// focus or being restored counts as active, while losing focus or being minimized counts as
// inactive.
bool IsActivation(const SDL_WindowEvent& event, bool& bActive) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        bActive = true;
        return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        bActive = false;
        return true;
    default:
        return false;
    }
}

} // namespace

CAppWindow::~CAppWindow() {
    Destroy();
}

CAppWindow* CAppWindow::Get() {
    return g_pAppWindow;
}

bool CAppWindow::Create(const std::string& strTitle, std::vector<MenuItem> menu) {
    // Only one window can exist at a time, because Get reports just one.
    if (g_pAppWindow != nullptr)
        return false;
    m_menu = std::move(menu);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "pelltor: cannot start SDL video: %s\n", SDL_GetError());
        return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // This flag lets Destroy free the context even when a later step fails.
    m_bImGuiReady = true;
    SetUpImGuiStyle();
    // For example, a 13 px font plus 2 × 4 px of padding gives a 21 px menu bar. The window is
    // that much taller than the view.
    m_nMenuBarHeight = static_cast<int>(DialogFontSize + 2.0f * ImGui::GetStyle().FramePadding.y);

    // The window is small and 2-D: SDL's software renderer, shown through
    // shared memory, costs less processor time and far less memory than a
    // GL context, which on machines without a graphics driver is itself
    // emulated in software. The environment's SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION still take precedence.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m_pWindow = SDL_CreateWindow(strTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 ViewWidth, ViewHeight + m_nMenuBarHeight, SDL_WINDOW_HIDDEN);
    if (m_pWindow == nullptr) {
        std::fprintf(stderr, "pelltor: cannot create the window: %s\n", SDL_GetError());
        Destroy();
        return false;
    }
    m_pRenderer = SDL_CreateRenderer(m_pWindow, -1, 0);
    // If the default choice fails, this explicitly asks for SDL's software renderer.
    if (m_pRenderer == nullptr)
        m_pRenderer = SDL_CreateRenderer(m_pWindow, -1, SDL_RENDERER_SOFTWARE);
    if (m_pRenderer == nullptr) {
        std::fprintf(stderr, "pelltor: cannot create a renderer: %s\n", SDL_GetError());
        Destroy();
        return false;
    }
    ImGui_ImplSDL2_InitForSDLRenderer(m_pWindow);
    ImGui_ImplSDLRenderer_Init(m_pRenderer);
    m_pWaitCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    // The window is published only when everything is ready, so Get never returns a half-built
    // window.
    g_pAppWindow = this;
    return true;
}

void CAppWindow::Destroy() {
    // The pointer is cleared first, so Get returns null during teardown.
    if (g_pAppWindow == this)
        g_pAppWindow = nullptr;
    // The backends are initialized only after a renderer exists, so the renderer's presence tells
    // whether to shut them down. They go before the context they use.
    if (m_pRenderer != nullptr) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    if (m_bImGuiReady) {
        ImGui::DestroyContext();
        m_bImGuiReady = false;
    }
    if (m_pWaitCursor != nullptr) {
        SDL_FreeCursor(m_pWaitCursor);
        m_pWaitCursor = nullptr;
    }
    if (m_pRenderer != nullptr) {
        SDL_DestroyRenderer(m_pRenderer);
        m_pRenderer = nullptr;
    }
    if (m_pWindow != nullptr) {
        SDL_DestroyWindow(m_pWindow);
        m_pWindow = nullptr;
    }
    // The view texture is not owned here and is only forgotten.
    m_pViewTexture = nullptr;
}

void CAppWindow::Show() {
    // The window is centred again each time it is shown.
    SDL_SetWindowPosition(m_pWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(m_pWindow);
    SDL_RaiseWindow(m_pWindow);
    Repaint();
}

bool CAppWindow::IsShown() const {
    return m_pWindow != nullptr && (SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_SHOWN) != 0;
}

void CAppWindow::SetIcon(const std::string& strPngPath) {
    if (SDL_Surface* pIcon = IMG_Load(strPngPath.c_str())) {
        SDL_SetWindowIcon(m_pWindow, pIcon);
        SDL_FreeSurface(pIcon);
    }
}

void CAppWindow::PresentView(SDL_Texture* pTexture) {
    m_pViewTexture = pTexture;
    Repaint();
}

bool CAppWindow::WaitEvent(SDL_Event& event, int nTimeoutMs) {
    // A posted quit is delivered once, as an SDL_QUIT event, before any real event.
    if (m_bQuitPosted) {
        m_bQuitPosted = false;
        event = SDL_Event{};
        event.type = SDL_QUIT;
        return true;
    }
    // Each empty poll paints one pending frame. For example, after a click two frames are painted
    // unless new events arrive first, and an event returns at once with the remaining frames kept.
    while (m_nPendingFrames > 0) {
        if (SDL_PollEvent(&event))
            return true;
        Repaint();
        --m_nPendingFrames;
    }
    // A negative timeout waits without limit, zero only polls, and a positive value waits up to
    // that many milliseconds.
    if (nTimeoutMs < 0)
        return SDL_WaitEvent(&event) == 1;
    if (nTimeoutMs == 0)
        return SDL_PollEvent(&event) == 1;
    return SDL_WaitEventTimeout(&event, nTimeoutMs) == 1;
}

void CAppWindow::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(m_pWindow)) {
        bool bActive = false;
        // The activation handler is optional and is called only for events that change activation.
        if (IsActivation(event.window, bActive) && m_activationHandler)
            m_activationHandler(bActive);
        // An exposed window needs one paint to restore its contents.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
            m_nPendingFrames = 1;
    }
    // While the game holds the mouse, keys and mouse belong to the game, and
    // the menu bar must not react to them.
    if (IsInputForGame())
        return;
    // The position is recorded before ImGui sees the event, for Repaint to use when the window
    // lacks focus.
    FeedMousePosition(event);
    ImGui_ImplSDL2_ProcessEvent(&event);
    // Any input that reached ImGui, as opposed to a window event, schedules FramesAfterInput
    // paints.
    if (event.type != SDL_WINDOWEVENT)
        m_nPendingFrames = FramesAfterInput;
}

void CAppWindow::FeedMousePosition(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        m_fMouseX = static_cast<float>(event.motion.x);
        m_fMouseY = static_cast<float>(event.motion.y);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        m_fMouseX = static_cast<float>(event.button.x);
        m_fMouseY = static_cast<float>(event.button.y);
    }
}

bool CAppWindow::IsInputForGame() const {
    // An open dialog takes keys and mouse back from the game.
    return m_bGameHoldsInput && CDialogStack::IsEmpty();
}

void CAppWindow::Repaint() {
    // Nothing is painted without a renderer or in headless mode.
    if (m_pRenderer == nullptr || m_bHeadless)
        return;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // Without the focus (a headless display, or events pushed by a program)
    // the backend cannot poll the mouse; the last event's position stands in.
    ImGuiIO& io = ImGui::GetIO();
    // The recorded position stands in only when it is non-negative.
    if (SDL_GetKeyboardFocus() != m_pWindow && m_fMouseX >= 0.0f)
        io.MousePos = ImVec2(m_fMouseX, m_fMouseY);
    // Moving the mouse far off-screen makes ImGui treat nothing as hovered.
    if (IsInputForGame())
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    ImGui::NewFrame();

    DrawMenuBar();
    // Dialogs are painted in stack order. Only the last, topmost one is told it is active.
    const std::vector<CDialog*> dialogs = CDialogStack::All();
    for (CDialog* pDialog : dialogs)
        pDialog->Draw(pDialog == dialogs.back());

    ImGui::Render();
    // The window is cleared to black before anything is drawn.
    SDL_SetRenderDrawColor(m_pRenderer, 0, 0, 0, 255);
    SDL_RenderClear(m_pRenderer);
    if (m_pViewTexture != nullptr) {
        // The view sits just below the menu bar, at its fixed size.
        const SDL_Rect view{0, m_nMenuBarHeight, ViewWidth, ViewHeight};
        SDL_RenderCopy(m_pRenderer, m_pViewTexture, nullptr, &view);
    }
    // ImGui's menu and dialogs are drawn over the view.
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    SDL_RenderPresent(m_pRenderer);
}

void CAppWindow::DrawMenuBar() {
    if (!ImGui::BeginMainMenuBar())
        return;
    // The menu is greyed out and ignores clicks while any dialog is open.
    ImGui::BeginDisabled(!CDialogStack::IsEmpty());
    for (size_t i = 0; i < m_menu.size(); ++i) {
        if (i > 0)
            ImGui::Separator();
        // A chosen item posts its command instead of running it inside the paint.
        if (ImGui::MenuItem(m_menu[i].pszText))
            PostCommand(m_menu[i].nCommand);
    }
    ImGui::EndDisabled();
    ImGui::EndMainMenuBar();
}

void CAppWindow::SetWaitCursor(bool bWait) {
    // ImGui sets the cursor every frame unless told not to.
    ImGuiIO& io = ImGui::GetIO();
    if (bWait)
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    else
        io.ConfigFlags &= ~ImGuiConfigFlags_NoMouseCursorChange;
    // If the system wait cursor could not be created, the default cursor is used instead.
    if (bWait && m_pWaitCursor != nullptr)
        SDL_SetCursor(m_pWaitCursor);
    else
        SDL_SetCursor(SDL_GetDefaultCursor());
}

// Construction switches to the wait cursor and destruction back to the default. With no window,
// both do nothing.
CWaitCursor::CWaitCursor() {
    if (CAppWindow* pWindow = CAppWindow::Get())
        pWindow->SetWaitCursor(true);
}

CWaitCursor::~CWaitCursor() {
    if (CAppWindow* pWindow = CAppWindow::Get())
        pWindow->SetWaitCursor(false);
}
