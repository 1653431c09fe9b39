#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

// The part of the main window that the game view draws into: the window and
// its renderer, and a way to show a finished frame. The main window
// implements it; tests implement it over a hidden window of their own.
class CViewPort {
public:
    virtual ~CViewPort() = default;

    virtual SDL_Window* GetSdlWindow() const = 0;
    virtual SDL_Renderer* GetRenderer() const = 0;

    // Makes pTexture (640 x 480, owned by the caller) the view's picture and
    // repaints the whole window now: view, menu bar, dialogs.
    virtual void PresentView(SDL_Texture* pTexture) = 0;

    // False for a window that is never shown: a frame need not be uploaded.
    virtual bool IsVisible() const = 0;

    // While a game runs the mouse and keys belong to it, not to the menu.
    virtual void SetGameHoldsInput(bool bHolds) = 0;
};
