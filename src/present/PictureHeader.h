#pragma once

#include <cstddef>
#include <cstdint>

enum class PictureKind { Unknown, Gif, Jpeg };

// What a picture file says about itself before any pixel is decoded.
struct PictureHeader {
    PictureKind m_kind = PictureKind::Unknown;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// Finds the kind and the pixel size of a GIF (its first image) or a JPEG
// (its frame header) held in memory. False when the bytes are neither, end
// before the size is given, or the GIF's pixel data names codes its decoder
// cannot know.
bool ReadPictureHeader(const uint8_t* pData, std::size_t nSize, PictureHeader& header);
