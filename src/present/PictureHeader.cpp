#include "present/PictureHeader.h"

#include <cstring>
#include <vector>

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

// Reads the LZW codes of a GIF image from its data sub-blocks, least
// significant bit first, as one stream that ends at the first empty block.
class CGifCodeReader {
public:
    explicit CGifCodeReader(CByteReader& reader) : m_reader(reader) {}

    // The next code of nBits bits, or -1 when the stream has ended.
    int Read(int nBits) {
        while (m_nBitCount < nBits) {
            if (m_nBlockLeft == 0) {
                uint8_t nCount = 0;
                if (m_bEnded || !m_reader.ReadByte(nCount) || nCount == 0) {
                    m_bEnded = true;
                    return -1;
                }
                m_nBlockLeft = nCount;
            }
            uint8_t nByte = 0;
            if (!m_reader.ReadByte(nByte)) {
                m_bEnded = true;
                return -1;
            }
            --m_nBlockLeft;
            m_nBits |= static_cast<uint32_t>(nByte) << m_nBitCount;
            m_nBitCount += 8;
        }
        const int nCode = static_cast<int>(m_nBits & ((1u << nBits) - 1));
        m_nBits >>= nBits;
        m_nBitCount -= nBits;
        return nCode;
    }

private:
    CByteReader& m_reader;
    uint32_t m_nBits = 0;
    int m_nBitCount = 0;
    int m_nBlockLeft = 0;
    bool m_bEnded = false;
};

// Follows the decoder's code table through the image's pixels and refuses a
// stream that names a code the table does not hold yet. Such a code would
// let the table refer to itself, and the decoder, which trusts the table,
// would then run past the end of its string stack. A stream that simply
// ends early is the decoder's to handle (it keeps what it has).
bool IsGifPixelDataSound(CByteReader& reader, int nMinCodeSize, std::size_t nPixels) {
    constexpr int MaxCodes = 4096;
    const int nClear = 1 << nMinCodeSize;
    const int nEnd = nClear + 1;
    int nCodeSize = nMinCodeSize + 1;
    int nNextCode = nClear + 2;
    int nNextCodeLimit = 2 * nClear;
    // Length of the string each code stands for; literals are one pixel.
    std::vector<std::size_t> lengths(MaxCodes, 1);
    CGifCodeReader codes(reader);

    // After a clear code (and at the start) the decoder takes the next code
    // as the first pixel of a fresh table, so it must be a literal.
    std::size_t nDone = 0;
    bool bFresh = true;
    int nOld = 0;
    while (nDone < nPixels) {
        int nCode = codes.Read(nCodeSize);
        if (bFresh) {
            while (nCode == nClear)
                nCode = codes.Read(nCodeSize);
        } else if (nCode == nClear) {
            nCodeSize = nMinCodeSize + 1;
            nNextCode = nClear + 2;
            nNextCodeLimit = 2 * nClear;
            nCode = codes.Read(nCodeSize);
            bFresh = true;
        }
        if (nCode < 0)
            return true;
        if (bFresh) {
            if (nCode >= nClear)
                return false;
            bFresh = false;
            nDone += 1;
            nOld = nCode;
            continue;
        }
        if (nCode == nEnd)
            return true;
        if (nCode > nNextCode)
            return false;
        const std::size_t nOldLength = lengths[static_cast<std::size_t>(nOld)];
        nDone += nCode == nNextCode ? nOldLength + 1 : lengths[static_cast<std::size_t>(nCode)];
        if (nNextCode < MaxCodes) {
            lengths[static_cast<std::size_t>(nNextCode)] = nOldLength + 1;
            ++nNextCode;
            if (nNextCode >= nNextCodeLimit && nNextCodeLimit < MaxCodes) {
                nNextCodeLimit *= 2;
                ++nCodeSize;
            }
        }
        nOld = nCode;
    }
    return true;
}

// The decoder allocates its pixels from the first image descriptor and
// decodes that image only, so its size is the size that matters; bytes that
// start no block are passed over as the decoder passes over them.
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
            const int nWidth = pImage[4] | (pImage[5] << 8);
            const int nHeight = pImage[6] | (pImage[7] << 8);
            if ((pImage[8] & 0x80) != 0 && !reader.Skip(3u * (2u << (pImage[8] & 0x07))))
                return false;
            // Minimum code sizes outside 2..8 belong to no GIF encoder.
            uint8_t nMinCodeSize = 0;
            if (!reader.ReadByte(nMinCodeSize) || nMinCodeSize < 2 || nMinCodeSize > 8)
                return false;
            if (!IsGifPixelDataSound(reader, nMinCodeSize,
                                     static_cast<std::size_t>(nWidth) * nHeight))
                return false;
            header.m_kind = PictureKind::Gif;
            header.m_nWidth = nWidth;
            header.m_nHeight = nHeight;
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
