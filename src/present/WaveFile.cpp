/*
 * Reads an uncompressed PCM WAV file whose "fmt " chunk follows the RIFF/WAVE header directly and
 * whose "data" chunk follows that. Open clears earlier contents, checks each header in file order,
 * decodes the format record little-endian, then reads the sample bytes into m_data. It returns
 * false at the first mismatch or short read. By then the format and size may already be filled, so
 * the getters are only meaningful after Open returns true.
 */
#include "present/WaveFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace {

// The unique_ptr closes the file on every return from Open, including the early false ones and the
// one from the bad_alloc handler.
struct FileCloser {
    void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Little-endian: the bytes {0x34, 0x12} give 0x1234.
uint16_t ReadLe16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t ReadLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// A short read, whether from end of file or from an error, counts as failure, because every caller
// needs all of the bytes it asked for.
bool ReadExactly(std::FILE* pFile, uint8_t* pBuffer, std::size_t nCount) {
    return std::fread(pBuffer, 1, nCount, pFile) == nCount;
}

// Reads an 8-byte chunk header and checks its identifier.
bool ReadChunkHeader(std::FILE* pFile, const char* pszId, uint32_t& nLength) {
    uint8_t header[8];
    if (!ReadExactly(pFile, header, sizeof(header)))
        return false;
    // Only the four identifier bytes are compared; the length follows in bytes 4..7,
    // little-endian.
    if (std::memcmp(header, pszId, 4) != 0)
        return false;
    nLength = ReadLe32(header + 4);
    return true;
}

} // namespace

CWaveFile::~CWaveFile() {
    Clear();
}

void CWaveFile::Clear() {
    m_data.clear();
    m_data.shrink_to_fit();
    m_nSize = 0;
    m_format = WaveFormat{};
}

bool CWaveFile::Open(const std::string& strPath) {
    Clear();

    FilePtr pFile(std::fopen(strPath.c_str(), "rb"));
    if (!pFile)
        return false;

    uint8_t riff[12];
    if (!ReadExactly(pFile.get(), riff, sizeof(riff)))
        return false;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;

    uint32_t nFormatLength = 0;
    if (!ReadChunkHeader(pFile.get(), "fmt ", nFormatLength))
        return false;
    // The record holds 18 bytes; anything longer belongs to a format other
    // than PCM and would not fit.
    if (nFormatLength > FormatRecordSize)
        return false;
    // Zero-filled so that a shorter chunk, such as a 16-byte PCM record, reads m_nExtraSize as 0.
    uint8_t record[FormatRecordSize] = {};
    if (!ReadExactly(pFile.get(), record, nFormatLength))
        return false;
    m_format.m_nFormatTag = ReadLe16(record);
    m_format.m_nChannels = ReadLe16(record + 2);
    m_format.m_nSamplesPerSec = ReadLe32(record + 4);
    m_format.m_nAvgBytesPerSec = ReadLe32(record + 8);
    m_format.m_nBlockAlign = ReadLe16(record + 12);
    m_format.m_nBitsPerSample = ReadLe16(record + 14);
    m_format.m_nExtraSize = ReadLe16(record + 16);
    // The tag can only be checked once the whole chunk has been read, which also leaves the file
    // positioned at the data chunk header.
    if (m_format.m_nFormatTag != 1)
        return false;

    uint32_t nDataLength = 0;
    if (!ReadChunkHeader(pFile.get(), "data", nDataLength))
        return false;
    m_nSize = nDataLength;
    // An odd length is followed by a pad byte, which must fit the 32-bit count.
    if (nDataLength == std::numeric_limits<uint32_t>::max())
        return false;
    // Example: a length of 5 makes nWanted 6, the pad byte included.
    const uint32_t nWanted = nDataLength + (nDataLength & 1u);

    // Read in pieces so that memory follows the bytes really present, not
    // the length the header claims.
    constexpr std::size_t PieceSize = 64 * 1024;
    try {
        // Example: 150 KiB of data is read as 64, 64 and 22 KiB. A header that claims far more
        // than the file holds fails at the first short read, so at most one piece is allocated
        // beyond the bytes actually present.
        while (m_data.size() < nWanted) {
            const std::size_t nOld = m_data.size();
            const std::size_t nPiece = std::min<std::size_t>(PieceSize, nWanted - nOld);
            m_data.resize(nOld + nPiece);
            if (!ReadExactly(pFile.get(), m_data.data() + nOld, nPiece))
                return false;
        }
    } catch (const std::bad_alloc&) {
        // An allocation failure becomes a false return instead of an exception leaving Open.
        return false;
    }
    return true;
}
