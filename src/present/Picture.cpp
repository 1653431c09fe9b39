#include "present/Picture.h"

#include "framework/MessageBox.h"
#include "present/PictureHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr const char* ErrorCaption = "CPicture Error";
constexpr const char* OutOfMemoryText = "Can not allocate enough memory\t";

struct FileCloser {
    void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct SurfaceDeleter {
    void operator()(SDL_Surface* pSurface) const { SDL_FreeSurface(pSurface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The system's description of why strPath could not be read.
std::string DescribeFileError(const std::string& strPath, int nError) {
    switch (nError) {
    case ENOENT:
    case ENOTDIR:
        return strPath + " was not found.";
    case EACCES:
    case EPERM:
        return "Access to " + strPath + " was denied.";
    case EISDIR:
        return strPath + " is a folder, not a file.";
    default:
        return strPath + " could not be read: " + std::strerror(nError) + ".";
    }
}

void ShowError(const std::string& strText) {
    ShowMessageBox(strText, ErrorCaption, MessageIcon::Error);
}

// Converted pixels of a format without alpha keep their unused bits at 0,
// so that black compares equal to the pixel value 0 of a colour key.
void ClearUnusedBits(SDL_Surface* pSurface) {
    const SDL_PixelFormat* pFormat = pSurface->format;
    if (pFormat->BytesPerPixel != 4)
        return;
    const Uint32 nUsed = pFormat->Rmask | pFormat->Gmask | pFormat->Bmask | pFormat->Amask;
    if (nUsed == 0xFFFFFFFFu)
        return;
    for (int y = 0; y < pSurface->h; ++y) {
        auto* pRow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pSurface->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * pSurface->pitch);
        for (int x = 0; x < pSurface->w; ++x)
            pRow[x] &= nUsed;
    }
}

} // namespace

CPicture::~CPicture() {
    Free();
}

void CPicture::Free() {
    if (m_pImage != nullptr)
        SDL_FreeSurface(m_pImage);
    m_pImage = nullptr;
    m_nHeight = 0;
    m_nDataSize = 0;
    m_nWidth = 0;
}

bool CPicture::LoadFile(std::string strPath) {
    Free();

    FilePtr pFile(std::fopen(strPath.c_str(), "rb"));
    if (!pFile) {
        ShowError(DescribeFileError(strPath, errno));
        return false;
    }

    // Read in pieces up to one byte past the cap, so that an oversized file
    // is recognised without being held whole.
    std::vector<uint8_t> bytes;
    bool bResult = false;
    try {
        constexpr std::size_t PieceSize = 64 * 1024;
        while (bytes.size() <= MaxFileSize) {
            const std::size_t nOld = bytes.size();
            bytes.resize(nOld + PieceSize);
            const std::size_t nRead = std::fread(bytes.data() + nOld, 1, PieceSize, pFile.get());
            bytes.resize(nOld + nRead);
            if (nRead < PieceSize)
                break;
        }
    } catch (const std::bad_alloc&) {
        ShowError(OutOfMemoryText);
        return false;
    }
    if (std::ferror(pFile.get())) {
        ShowError(DescribeFileError(strPath, errno));
        return false;
    }
    if (!bytes.empty() && bytes.size() <= MaxFileSize)
        bResult = LoadData(bytes.data(), bytes.size());
    m_nDataSize = bytes.size();
    return bResult;
}

bool CPicture::LoadData(const void* pData, std::size_t nSize) {
    Free();
    if (pData == nullptr || nSize == 0 || nSize > MaxFileSize)
        return false;

    // Only GIF and JPEG are pictures of this game; their size is checked
    // before the decoder allocates anything.
    PictureHeader header;
    if (!ReadPictureHeader(static_cast<const uint8_t*>(pData), nSize, header))
        return false;
    if (header.m_nWidth <= 0 || header.m_nHeight <= 0 || header.m_nWidth > MaxDimension ||
        header.m_nHeight > MaxDimension)
        return false;

    SDL_RWops* pStream = SDL_RWFromConstMem(pData, static_cast<int>(nSize));
    if (pStream == nullptr)
        return false;
    SDL_Surface* pImage =
        header.m_kind == PictureKind::Gif ? IMG_LoadGIF_RW(pStream) : IMG_LoadJPG_RW(pStream);
    SDL_RWclose(pStream);
    if (pImage == nullptr)
        return false;
    if (pImage->w <= 0 || pImage->h <= 0 || pImage->w > MaxDimension || pImage->h > MaxDimension) {
        SDL_FreeSurface(pImage);
        return false;
    }
    m_pImage = pImage;
    m_nWidth = pImage->w;
    m_nHeight = pImage->h;
    return true;
}

bool CPicture::DrawTo(SDL_Surface* pTarget, const Rect& rect) const {
    if (pTarget == nullptr || m_pImage == nullptr || rect.IsEmpty())
        return false;

    // The picture is rendered opaque: transparency is the display's business
    // (its colour key), so any key the decoder set is dropped here.
    SurfacePtr pConverted(SDL_ConvertSurfaceFormat(m_pImage, pTarget->format->format, 0));
    if (!pConverted || SDL_SetColorKey(pConverted.get(), SDL_FALSE, 0) != 0 ||
        SDL_SetSurfaceBlendMode(pConverted.get(), SDL_BLENDMODE_NONE) != 0) {
        ShowError(OutOfMemoryText);
        return false;
    }
    ClearUnusedBits(pConverted.get());

    SDL_Rect dest{rect.left, rect.top, rect.Width(), rect.Height()};
    if (SDL_BlitScaled(pConverted.get(), nullptr, pTarget, &dest) != 0) {
        ShowError(OutOfMemoryText);
        return false;
    }
    return true;
}
