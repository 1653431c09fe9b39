#include "present/PictureHeader.h"

#include <cstring>

namespace {

// A bounds-checked reader over a byte block.
class CByteReader {
public:
    CByteReader(const uint8_t* pData, std::size_t nSize) : m_pData(pData), m_nSize(nSize) {}

    bool ReadByte(uint8_t& nByte) {
        if (m_nPos >= m_nSize)
            return false;
        nByte = m_pData[m_nPos++];
        return true;
    }
    bool Skip(std::size_t nCount) {
        if (nCount > m_nSize - m_nPos)
            return false;
        m_nPos += nCount;
        return true;
    }
    const uint8_t* Take(std::size_t nCount) {
        if (nCount > m_nSize - m_nPos)
            return nullptr;
        const uint8_t* p = m_pData + m_nPos;
        m_nPos += nCount;
        return p;
    }

private:
    const uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nPos = 0;
};

// Skips a GIF sequence of data sub-blocks up to its zero-length terminator.
bool SkipGifSubBlocks(CByteReader& reader) {
    for (;;) {
        uint8_t nCount = 0;
        if (!reader.ReadByte(nCount))
            return false;
        if (nCount == 0)
            return true;
        if (!reader.Skip(nCount))
            return false;
    }
}

// The decoder allocates its pixels from the first image descriptor, so that
// is the size that matters; bytes that start no block are passed over as
// the decoder passes over them.
bool ReadGifHeader(CByteReader& reader, PictureHeader& header) {
    const uint8_t* pScreen = reader.Take(7);
    if (pScreen == nullptr)
        return false;
    if ((pScreen[4] & 0x80) != 0 && !reader.Skip(3u * (2u << (pScreen[4] & 0x07))))
        return false;
    for (;;) {
        uint8_t nIntroducer = 0;
        if (!reader.ReadByte(nIntroducer) || nIntroducer == ';')
            return false;
        if (nIntroducer == '!') {
            if (!reader.Skip(1) || !SkipGifSubBlocks(reader))
                return false;
        } else if (nIntroducer == ',') {
            const uint8_t* pImage = reader.Take(9);
            if (pImage == nullptr)
                return false;
            header.m_kind = PictureKind::Gif;
            header.m_nWidth = pImage[4] | (pImage[5] << 8);
            header.m_nHeight = pImage[6] | (pImage[7] << 8);
            return true;
        }
    }
}

bool IsJpegFrameMarker(uint8_t nMarker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return nMarker >= 0xC0 && nMarker <= 0xCF && nMarker != 0xC4 && nMarker != 0xC8 &&
           nMarker != 0xCC;
}

bool ReadJpegHeader(CByteReader& reader, PictureHeader& header) {
    for (;;) {
        // Like the decoder, skip anything up to the next marker prefix and
        // any fill bytes after it.
        uint8_t nByte = 0;
        do {
            if (!reader.ReadByte(nByte))
                return false;
        } while (nByte != 0xFF);
        uint8_t nMarker = 0xFF;
        while (nMarker == 0xFF) {
            if (!reader.ReadByte(nMarker))
                return false;
        }
        if (nMarker == 0x00 || nMarker == 0x01 || (nMarker >= 0xD0 && nMarker <= 0xD8))
            continue; // stuffed byte or a marker without a segment
        if (nMarker == 0xD9 || nMarker == 0xDA)
            return false; // end of image or scan data before any frame header
        const uint8_t* pLength = reader.Take(2);
        if (pLength == nullptr)
            return false;
        const std::size_t nLength = static_cast<std::size_t>((pLength[0] << 8) | pLength[1]);
        if (nLength < 2)
            return false;
        if (IsJpegFrameMarker(nMarker)) {
            const uint8_t* pFrame = reader.Take(5);
            if (pFrame == nullptr)
                return false;
            header.m_kind = PictureKind::Jpeg;
            header.m_nHeight = (pFrame[1] << 8) | pFrame[2];
            header.m_nWidth = (pFrame[3] << 8) | pFrame[4];
            return true;
        }
        if (!reader.Skip(nLength - 2))
            return false;
    }
}

} // namespace

bool ReadPictureHeader(const uint8_t* pData, std::size_t nSize, PictureHeader& header) {
    header = PictureHeader{};
    if (pData == nullptr)
        return false;
    CByteReader reader(pData, nSize);
    const uint8_t* pMagic = reader.Take(6);
    if (pMagic != nullptr &&
        (std::memcmp(pMagic, "GIF87a", 6) == 0 || std::memcmp(pMagic, "GIF89a", 6) == 0))
        return ReadGifHeader(reader, header);
    if (nSize >= 2 && pData[0] == 0xFF && pData[1] == 0xD8) {
        CByteReader jpeg(pData + 2, nSize - 2);
        return ReadJpegHeader(jpeg, header);
    }
    return false;
}
