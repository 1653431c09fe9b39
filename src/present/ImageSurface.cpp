#include "present/Display.h"
#include "present/Picture.h"

#include <SDL.h>

ImageSurface::ImageSurface() = default;

ImageSurface::~ImageSurface() {
    m_pPicture.reset();
    ReleaseSurface();
}

int ImageSurface::SetColorKey(uint32_t nKey) {
    return SDL_SetColorKey(m_pSurface, SDL_TRUE, nKey);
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
