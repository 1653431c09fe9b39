#include "present/Display.h"
#include "present/Picture.h"

#include <SDL.h>

ImageSurface::ImageSurface() = default;

ImageSurface::~ImageSurface() {
    m_pPicture.reset();
    ReleaseSurface();
}

int ImageSurface::SetColorKey(uint32_t nKey) {
    // Run-length encoding lets keyed copies skip the transparent runs and
    // copy the rest in blocks: most of a sprite is transparent.
    const int nResult = SDL_SetColorKey(m_pSurface, SDL_TRUE, nKey);
    if (nResult == 0)
        SDL_SetSurfaceRLE(m_pSurface, 1);
    return nResult;
}

bool ImageSurface::Redraw() {
    if (m_pPicture == nullptr || m_pSurface == nullptr)
        return false;
    return m_pPicture->DrawTo(m_pSurface, m_rect);
}

void ImageSurface::ReleaseSurface() {
    if (m_pSurface != nullptr)
        SDL_FreeSurface(m_pSurface);
    m_pSurface = nullptr;
}
