#pragma once

#include "present/Geometry.h"

#include <cstddef>
#include <string>

struct SDL_Surface;

// A decoded JPEG or GIF picture that knows its size in pixels and can render
// itself, scaled, into a rectangle of any surface.
class CPicture {
public:
    // Files larger than this are not pictures of this game.
    static constexpr std::size_t MaxFileSize = 16 * 1024 * 1024;
    // Decoded pictures larger than this in either direction are refused
    // before any pixel memory is allocated.
    static constexpr int MaxDimension = 4096;

    CPicture() = default;
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;
    virtual ~CPicture();

    // Reads the whole file and decodes it. A file that cannot be opened is
    // reported in a "CPicture Error" box; one that does not decode fails
    // silently.
    bool LoadFile(std::string strPath);
    // Decodes a GIF or JPEG held in memory; true when a picture resulted.
    bool LoadData(const void* pData, std::size_t nSize);
    // Renders the whole picture scaled into rect of pTarget.
    bool DrawTo(SDL_Surface* pTarget, const Rect& rect) const;
    void Free();

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // Bytes of the file last read; 0 when none was opened.
    std::size_t GetDataSize() const { return m_nDataSize; }

private:
    SDL_Surface* m_pImage = nullptr; // as decoded, in the decoder's own format
    int m_nHeight = 0;
    std::size_t m_nDataSize = 0;
    int m_nWidth = 0;
};
