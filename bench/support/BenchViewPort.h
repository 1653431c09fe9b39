/*
 * Provides a benchmark view port: a hidden 640 x 480 window with SDL's software renderer, created
 * in the constructor and destroyed in the destructor. Presenting copies the given texture over the
 * whole target and shows it; holding input does nothing, and the port always reports itself
 * visible.
 */
#pragma once

#include "framework/ViewPort.h"

#include <SDL.h>

#include <stdexcept>

namespace BenchSupport {

// A hidden window with SDL's software renderer.
class CBenchViewPort : public CViewPort {
public:
    CBenchViewPort() {
        m_pWindow = SDL_CreateWindow("bench", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
        m_pRenderer =
            m_pWindow ? SDL_CreateRenderer(m_pWindow, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        // A failed window leaves the renderer null, so this one check covers both and throws with
        // SDL's error text.
        if (m_pRenderer == nullptr) {
            throw std::runtime_error(SDL_GetError());
        }
    }
    ~CBenchViewPort() override {
        SDL_DestroyRenderer(m_pRenderer);
        SDL_DestroyWindow(m_pWindow);
    }
    SDL_Window* GetSdlWindow() const override { return m_pWindow; }
    SDL_Renderer* GetRenderer() const override { return m_pRenderer; }
    void PresentView(SDL_Texture* pTexture) override {
        SDL_RenderCopy(m_pRenderer, pTexture, nullptr, nullptr);
        SDL_RenderPresent(m_pRenderer);
    }
    void SetGameHoldsInput(bool) override {}
    bool IsVisible() const override { return true; }

private:
    SDL_Window* m_pWindow = nullptr;
    SDL_Renderer* m_pRenderer = nullptr;
};

} // namespace BenchSupport
