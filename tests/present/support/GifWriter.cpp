/*
 * Builds GIF89a files for tests without a real LZW compressor. GifHead writes the header, a
 * 256-entry global colour table, an optional graphic control extension and the image descriptor.
 * PutCodes packs 9-bit codes through CBitPacker, splits them into data sub-blocks and ends the
 * file. EncodeGif sends each pixel as a literal code with clear codes in between, while
 * EncodeGifCodes takes any code sequence a test gives, invalid ones included, behind a one-colour
 * palette.
 */
#include "present/support/GifWriter.h"

#include <algorithm>

namespace TestSupport {

namespace {

void PutLe16(std::vector<uint8_t>& out, int nValue) {
    out.push_back(static_cast<uint8_t>(nValue & 0xFF));
    out.push_back(static_cast<uint8_t>((nValue >> 8) & 0xFF));
}

// Packs codes least significant bit first, as GIF's LZW stream wants.
class CBitPacker {
public:
    // New bits go above the m_nCount bits still pending, and whole bytes leave from the bottom;
    // e.g. after one 9-bit code one byte is out and 1 bit waits, after a second code 10 bits are
    // pending, one more byte goes out and 2 bits wait.
    void Put(unsigned nCode, int nBits) {
        m_nAccumulator |= nCode << m_nCount;
        m_nCount += nBits;
        while (m_nCount >= 8) {
            m_bytes.push_back(static_cast<uint8_t>(m_nAccumulator & 0xFF));
            m_nAccumulator >>= 8;
            m_nCount -= 8;
        }
    }
    // Leftover bits go out in a last byte whose high bits are zero.
    std::vector<uint8_t> Finish() {
        if (m_nCount > 0)
            m_bytes.push_back(static_cast<uint8_t>(m_nAccumulator & 0xFF));
        return m_bytes;
    }

private:
    std::vector<uint8_t> m_bytes;
    unsigned m_nAccumulator = 0;
    int m_nCount = 0;
};

} // namespace

IndexedPicture SolidPicture(int nWidth, int nHeight, SDL_Color colour, int nHole) {
    IndexedPicture picture;
    picture.m_nWidth = nWidth;
    picture.m_nHeight = nHeight;
    // Index 0 is opaque black for the hole and index 1 the picture's colour.
    picture.m_palette = {SDL_Color{0, 0, 0, 255}, colour};
    picture.m_pixels.assign(static_cast<std::size_t>(nWidth * nHeight), 1);
    for (int y = 0; y < nHole && y < nHeight; ++y)
        for (int x = 0; x < nHole && x < nWidth; ++x)
            picture.m_pixels[static_cast<std::size_t>(y * nWidth + x)] = 0;
    return picture;
}

namespace {

// Everything up to the image data: header, 256-entry colour table, an
// optional transparency record and the image descriptor.
std::vector<uint8_t> GifHead(int nWidth, int nHeight, const std::vector<SDL_Color>& palette,
                             int nTransparent) {
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    PutLe16(out, nWidth);
    PutLe16(out, nHeight);
    out.push_back(0xF7); // global colour table of 256 entries
    out.push_back(0);
    out.push_back(0);
    // Missing entries are written as zeros so the table always has the 256 entries the flags byte
    // announces; palette entries past 256 are never written.
    for (int i = 0; i < 256; ++i) {
        const SDL_Color colour = i < static_cast<int>(palette.size())
                                     ? palette[static_cast<std::size_t>(i)]
                                     : SDL_Color{};
        out.insert(out.end(), {colour.r, colour.g, colour.b});
    }
    // A graphic control extension whose flag bit 0x01 marks nTransparent as the transparent index.
    if (nTransparent >= 0)
        out.insert(out.end(),
                   {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, static_cast<uint8_t>(nTransparent), 0x00});
    // Image descriptor: the image covers the whole screen from (0, 0), with no local colour table.
    out.push_back(',');
    PutLe16(out, 0);
    PutLe16(out, 0);
    PutLe16(out, nWidth);
    PutLe16(out, nHeight);
    out.push_back(0);
    return out;
}

// Appends 9-bit codes as data sub-blocks, then the trailer.
void PutCodes(std::vector<uint8_t>& out, const std::vector<unsigned>& codes) {
    CBitPacker packer;
    for (unsigned nCode : codes)
        packer.Put(nCode, 9);
    const std::vector<uint8_t> data = packer.Finish();
    out.push_back(8); // minimum code size
    // Sub-blocks hold at most 255 bytes each, e.g. 300 packed bytes become blocks of 255 and 45.
    for (std::size_t nPos = 0; nPos < data.size(); nPos += 255) {
        const std::size_t nCount = std::min<std::size_t>(255, data.size() - nPos);
        out.push_back(static_cast<uint8_t>(nCount));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(nPos),
                   data.begin() + static_cast<std::ptrdiff_t>(nPos + nCount));
    }
    // A zero-length block ends the image data, and ';' is the file trailer.
    out.push_back(0);
    out.push_back(';');
}

} // namespace

std::vector<uint8_t> EncodeGif(const IndexedPicture& picture) {
    // Every pixel is sent as a literal 9-bit code, with a clear code before
    // the decoder's table would grow the code width.
    constexpr unsigned ClearCode = 256;
    constexpr unsigned EndCode = 257;
    // The table starts at 258 entries after the two reserved codes; resetting after 254 literals
    // keeps it short of 512 (258 + 254), where a decoder would widen codes to 10 bits.
    constexpr int LiteralsPerClear = 254;
    std::vector<unsigned> codes;
    // Starting the counter at the limit puts a clear code before the first pixel.
    int nSinceClear = LiteralsPerClear;
    for (uint8_t nIndex : picture.m_pixels) {
        if (nSinceClear == LiteralsPerClear) {
            codes.push_back(ClearCode);
            nSinceClear = 0;
        }
        codes.push_back(nIndex);
        ++nSinceClear;
    }
    // A picture with no pixels gives just the end code, without any clear code.
    codes.push_back(EndCode);
    std::vector<uint8_t> out =
        GifHead(picture.m_nWidth, picture.m_nHeight, picture.m_palette, picture.m_nTransparent);
    PutCodes(out, codes);
    return out;
}

std::vector<uint8_t> EncodeGifCodes(int nWidth, int nHeight, const std::vector<unsigned>& codes) {
    std::vector<uint8_t> out = GifHead(nWidth, nHeight, {SDL_Color{0, 0, 0, 255}}, -1);
    PutCodes(out, codes);
    return out;
}

} // namespace TestSupport
