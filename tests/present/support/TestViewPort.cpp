/*
 * Gives tests a CViewPort over a hidden 640 x 480 window with an optional software renderer.
 * PresentView stretches the texture over the whole view, reads the result back into m_shown and
 * counts each call. ShownPixel then reads from the last capture, so tests inspect exactly what the
 * last present produced.
 */
#include "present/support/TestViewPort.h"

#include <SDL.h>

#include <stdexcept>

namespace TestSupport {

namespace {
constexpr int ViewWidth = 640;
constexpr int ViewHeight = 480;
} // namespace

CTestViewPort::CTestViewPort(bool bWithRenderer) {
    m_pWindow = SDL_CreateWindow("view", 0, 0, ViewWidth, ViewHeight, SDL_WINDOW_HIDDEN);
    if (m_pWindow == nullptr)
        throw std::runtime_error(SDL_GetError());
    if (bWithRenderer) {
        m_pRenderer = SDL_CreateRenderer(m_pWindow, -1, SDL_RENDERER_SOFTWARE);
        if (m_pRenderer == nullptr)
            throw std::runtime_error(SDL_GetError());
    }
}

CTestViewPort::~CTestViewPort() {
    if (m_pRenderer != nullptr)
        SDL_DestroyRenderer(m_pRenderer);
    SDL_DestroyWindow(m_pWindow);
}

void CTestViewPort::PresentView(SDL_Texture* pTexture) {
    ++m_nPresents;
    // A distinctive clear colour lies under the copied texture, so it shows wherever the texture
    // did not cover the view.
    SDL_SetRenderDrawColor(m_pRenderer, 0x12, 0x34, 0x56, 0xFF);
    SDL_RenderClear(m_pRenderer);
    const SDL_Rect dest{0, 0, ViewWidth, ViewHeight};
    SDL_RenderCopy(m_pRenderer, pTexture, nullptr, &dest);
    // Zeroing the buffer first means a failed readback leaves zeros rather than the previous
    // frame.
    m_shown.assign(static_cast<std::size_t>(ViewWidth * ViewHeight), 0);
    // The pitch is 640 * 4 bytes, one uint32_t per pixel.
    SDL_RenderReadPixels(m_pRenderer, &dest, SDL_PIXELFORMAT_RGB888, m_shown.data(), ViewWidth * 4);
    SDL_RenderPresent(m_pRenderer);
}

uint32_t CTestViewPort::ShownPixel(int x, int y) const {
    // at() throws when the index passes the end of the capture; masking off the top byte makes the
    // value comparable with PixelValue.
    return m_shown.at(static_cast<std::size_t>(y * ViewWidth + x)) & 0x00FFFFFFu;
}

} // namespace TestSupport
