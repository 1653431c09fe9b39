#pragma once

#include "framework/AppWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

// The window's pixels as last painted, read back from its renderer.

// One pixel as 0xRRGGBB, or 0xFFFFFFFF when it cannot be read.
inline uint32_t ReadWindowPixel(int x, int y) {
    const SDL_Rect rect{x, y, 1, 1};
    uint32_t nPixel = 0;
    if (SDL_RenderReadPixels(CAppWindow::Get()->GetRenderer(), &rect, SDL_PIXELFORMAT_RGB888,
                             &nPixel, sizeof nPixel) != 0)
        return 0xFFFFFFFF;
    return nPixel & 0xFFFFFF;
}

// True when a pixel of the given colour lies in the rectangle.
inline bool HasWindowPixel(int x, int y, int w, int h, uint32_t nColour) {
    for (int nY = y; nY < y + h; ++nY) {
        for (int nX = x; nX < x + w; ++nX) {
            if (ReadWindowPixel(nX, nY) == nColour)
                return true;
        }
    }
    return false;
}

// Saves the whole window as a PNG file.
inline bool SaveWindowPng(const std::string& strPath) {
    SDL_Renderer* pRenderer = CAppWindow::Get()->GetRenderer();
    int nWidth = 0;
    int nHeight = 0;
    if (SDL_GetRendererOutputSize(pRenderer, &nWidth, &nHeight) != 0)
        return false;
    SDL_Surface* pSurface =
        SDL_CreateRGBSurfaceWithFormat(0, nWidth, nHeight, 32, SDL_PIXELFORMAT_RGB888);
    if (pSurface == nullptr)
        return false;
    bool bSaved = SDL_RenderReadPixels(pRenderer, nullptr, SDL_PIXELFORMAT_RGB888, pSurface->pixels,
                                       pSurface->pitch) == 0 &&
                  IMG_SavePNG(pSurface, strPath.c_str()) == 0;
    SDL_FreeSurface(pSurface);
    return bSaved;
}
