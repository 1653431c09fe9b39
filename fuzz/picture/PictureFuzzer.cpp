// Decodes arbitrary bytes as a picture and renders what decodes into a
// surface of the display's format, as loading a catalogue picture does.
#include "present/Picture.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
    CPicture picture;
    if (!picture.LoadData(pData, nSize))
        return 0;
    const int nWidth = picture.GetWidth();
    const int nHeight = picture.GetHeight();
    if (nWidth <= 0 || nHeight <= 0 || nWidth > CPicture::MaxDimension ||
        nHeight > CPicture::MaxDimension)
        std::abort();
    SDL_Surface* pTarget =
        SDL_CreateRGBSurfaceWithFormat(0, nWidth, nHeight, 32, SDL_PIXELFORMAT_RGB888);
    if (pTarget == nullptr)
        return 0;
    picture.DrawTo(pTarget, Rect{0, 0, nWidth, nHeight});
    SDL_FreeSurface(pTarget);
    return 0;
}
