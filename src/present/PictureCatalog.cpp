/*
 * Lists the game's picture files in index order, each with whether it is drawn colour-keyed, and
 * turns one file into an ImageSurface. LoadImageFile empties the surface, decodes the file into a
 * CPicture the surface keeps, creates a blank surface of the picture's size in the requested
 * format, then has Redraw render the picture into it. A failure before the surface exists drops
 * the picture again, leaving the ImageSurface empty.
 */
#include "present/PictureCatalog.h"

#include "present/Display.h"
#include "present/Picture.h"

#include <SDL.h>

#include <new>

// The names are used exactly as they stand, spaces, case and the double dot
// of "Q. X..gif" included. Only the two full-screen pictures and the time
// scale are drawn opaque.
const std::array<PictureFile, Picture::Count> g_pictureCatalog = {{
    {"bkgnd.jpg", false},      {"startscreen.jpg", false}, {"aim.gif", true},
    {"no0.gif", true},         {"no1.gif", true},          {"no2.gif", true},
    {"no3.gif", true},         {"no4.gif", true},          {"no5.gif", true},
    {"no6.gif", true},         {"no7.gif", true},          {"no8.gif", true},
    {"no9.gif", true},         {"spl_0001.gif", true},     {"spl_0002.gif", true},
    {"spl_0003.gif", true},    {"spl_0004.gif", true},     {"spl_0005.gif", true},
    {"spl_0006.gif", true},    {"spl_0007.gif", true},     {"spl_0008.gif", true},
    {"spl_0009.gif", true},    {"spl_0010.gif", true},     {"spl_0011.gif", true},
    {"spl_0012.gif", true},    {"spl_0013.gif", true},     {"spl_0014.gif", true},
    {"spl_0015.gif", true},    {"Rud E. Brask.gif", true}, {"Gub Trott.gif", true},
    {"F. Fenn.gif", true},     {"Ivo Plenk.gif", true},    {"Tobbe Sundrik.gif", true},
    {"Q. X..gif", true},       {"Zed Horma.gif", true},    {"Hugo von Ek.gif", true},
    {"Mox Ulla.gif", true},    {"LogoBird.gif", true},     {"Hits.gif", true},
    {"Misses.gif", true},      {"ShotsFired.gif", true},   {"Targets.gif", true},
    {"Birds.gif", true},       {"Score.gif", true},        {"timescale.jpg", false},
    {"Birdlogo_00.gif", true}, {"Birdlogo_01.gif", true},  {"Birdlogo_02.gif", true},
    {"Birdlogo_03.gif", true}, {"Birdlogo_04.gif", true},  {"Birdlogo_05.gif", true},
    {"Birdlogo_06.gif", true}, {"Birdlogo_07.gif", true},  {"Birdlogo_08.gif", true},
    {"Birdlogo_09.gif", true}, {"Birdlogo_10.gif", true},  {"Birdlogo_11.gif", true},
    {"Birdlogo_12.gif", true},
}};

SDL_Surface* LoadImageFile(const std::string& strPath, ImageSurface& image, uint32_t nFormat) {
    // Clearing first means a reused ImageSurface keeps no stale picture, pixels or rect when this
    // call fails.
    image.m_pPicture.reset();
    image.ReleaseSurface();
    image.m_rect = Rect{};

    // The nothrow form turns an allocation failure into a null pointer rather than an exception.
    image.m_pPicture.reset(new (std::nothrow) CPicture);
    if (!image.m_pPicture)
        return nullptr;
    if (!image.m_pPicture->LoadFile(strPath)) {
        image.m_pPicture.reset();
        return nullptr;
    }

    const int nWidth = image.m_pPicture->GetWidth();
    const int nHeight = image.m_pPicture->GetHeight();
    // Depth is passed as 0; the layout comes from nFormat alone.
    image.m_pSurface = SDL_CreateRGBSurfaceWithFormat(0, nWidth, nHeight, 0, nFormat);
    if (image.m_pSurface == nullptr) {
        image.m_pPicture.reset();
        return nullptr;
    }
    // The rect covers the whole surface, so a 32x20 picture gives (0, 0, 32, 20) and Redraw draws
    // it unscaled.
    image.m_rect = Rect{0, 0, nWidth, nHeight};
    // A picture that fails to render has said so in its own box; the
    // surface stays, blank, as the picture's place.
    image.Redraw();
    return image.m_pSurface;
}
