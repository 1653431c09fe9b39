#pragma once

#include "present/PictureIndex.h"

#include <array>
#include <cstdint>
#include <string>

struct ImageSurface;
struct SDL_Surface;

// One catalogue entry: the file beside the executable and whether its black
// pixels are left out when it is drawn.
struct PictureFile {
    const char* m_pszName;
    bool m_bColorKey;
};

// The pictures in load order; the position is the picture index.
extern const std::array<PictureFile, Picture::Count> g_pictureCatalog;

// Decodes the file at strPath into image: keeps the decoded picture and
// renders it into a new surface of pixel format nFormat. Returns that
// surface, or null (image then holds neither picture nor surface).
SDL_Surface* LoadImageFile(const std::string& strPath, ImageSurface& image, uint32_t nFormat);
