#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace TestSupport {

// An indexed picture to be written as a GIF file.
struct IndexedPicture {
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<SDL_Color> m_palette; // at most 256 entries
    std::vector<uint8_t> m_pixels;    // nWidth * nHeight palette indexes, row by row
    int m_nTransparent = -1;          // palette index marked transparent, or -1
};

// A picture of one colour (palette index 1) with a black square (index 0)
// of nHole pixels in its top-left corner.
IndexedPicture SolidPicture(int nWidth, int nHeight, SDL_Color colour, int nHole = 0);

// The bytes of a GIF89a file holding the picture.
std::vector<uint8_t> EncodeGif(const IndexedPicture& picture);

// A GIF89a file of nWidth x nHeight whose pixel data is exactly the given
// 9-bit LZW codes (minimum code size 8: 256 clears, 257 ends).
std::vector<uint8_t> EncodeGifCodes(int nWidth, int nHeight, const std::vector<unsigned>& codes);

} // namespace TestSupport
