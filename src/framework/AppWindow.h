#pragma once

#include "framework/ViewPort.h"

#include <functional>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Cursor;

// The program's one main window: a fixed-size SDL window whose client area is
// the menu bar over the 640 x 480 view, the ImGui context that draws the menu
// bar and the dialogs, and the event queue. Only one exists at a time.
class CAppWindow : public CViewPort {
public:
    static constexpr int ViewWidth = 640;
    static constexpr int ViewHeight = 480;

    struct MenuItem {
        const char* pszText;
        int nCommand;
    };

    CAppWindow() = default;
    CAppWindow(const CAppWindow&) = delete;
    CAppWindow& operator=(const CAppWindow&) = delete;
    ~CAppWindow() override;

    // Creates the window hidden; Show() centres and shows it. False (with
    // SDL's reason on standard error) when SDL cannot create it.
    bool Create(const std::string& strTitle, std::vector<MenuItem> menu);
    void Destroy();
    void Show();
    bool IsShown() const;
    void SetIcon(const std::string& strPngPath);

    // The window that exists, or null.
    static CAppWindow* Get();

    SDL_Window* GetSdlWindow() const override { return m_pWindow; }
    SDL_Renderer* GetRenderer() const override { return m_pRenderer; }
    void PresentView(SDL_Texture* pTexture) override;
    void SetGameHoldsInput(bool bHolds) override { m_bGameHoldsInput = bHolds; }
    bool IsVisible() const override { return !m_bHeadless; }

    // A headless window is never painted: nobody can see it.
    void SetHeadless(bool bHeadless) { m_bHeadless = bHeadless; }

    int GetMenuBarHeight() const { return m_nMenuBarHeight; }

    // Takes the next event: nTimeoutMs < 0 waits for one, 0 only polls.
    // Frames that ImGui still needs after input are painted meanwhile.
    bool WaitEvent(SDL_Event& event, int nTimeoutMs);
    // Asks the loops to end: the next WaitEvent returns SDL_QUIT.
    void PostQuit() { m_bQuitPosted = true; }
    // Hands an event to ImGui and turns window focus changes into
    // activation notices.
    void HandleEvent(const SDL_Event& event);
    // Paints the whole window now: view, menu bar, dialog stack.
    void Repaint();

    // Activation notices: true when the window gains the focus or is restored,
    // false when it loses the focus or is minimised.
    void SetActivationHandler(std::function<void(bool)> handler) {
        m_activationHandler = std::move(handler);
    }

    // The hourglass while the program is busy (a server request).
    void SetWaitCursor(bool bWait);

private:
    void DrawMenuBar();
    // The game holds the input unless a dialog is open over it.
    bool IsInputForGame() const;
    void FeedMousePosition(const SDL_Event& event);

    SDL_Window* m_pWindow = nullptr;
    SDL_Renderer* m_pRenderer = nullptr;
    SDL_Texture* m_pViewTexture = nullptr;
    SDL_Cursor* m_pWaitCursor = nullptr;
    bool m_bImGuiReady = false;
    int m_nMenuBarHeight = 0;
    int m_nPendingFrames = 0;
    bool m_bQuitPosted = false;
    bool m_bGameHoldsInput = false;
    bool m_bHeadless = false;
    float m_fMouseX = -1.0f;
    float m_fMouseY = -1.0f;
    std::vector<MenuItem> m_menu;
    std::function<void(bool)> m_activationHandler;
};

// Shows the wait cursor for its lifetime.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
