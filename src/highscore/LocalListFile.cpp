/*
 * Converts the 20-entry local highscore list to and from the bytes of its file. Encoding writes
 * the marker byte and then, for each entry, two length-prefixed texts cut by CutText and three
 * 32-bit little-endian numbers. Decoding runs a CByteReader over the bytes and looks for the
 * marker only in the first byte. It fills each record through ReadRecord, which reads the mouse
 * acceleration only in marked files. All records land in a local copy first, so a failure anywhere
 * leaves the caller's list as it was.
 */
#include "highscore/LocalListFile.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace {

bool IsUtf8Continuation(char c) {
    // Continuation bytes have the bit pattern 10xxxxxx; for example, 0xA9 & 0xC0 == 0x80.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A UTF-8 character has at most three continuation bytes.
constexpr size_t MaxContinuationBytes = 3;

void AppendText(std::string& strOut, const std::string& strText) {
    // The cut keeps the size at or below 127, so the single length byte always holds it.
    const std::string strStored = CutText(strText, MaxStoredTextBytes);
    strOut += static_cast<char>(strStored.size());
    strOut += strStored;
}

void AppendUint32(std::string& strOut, uint32_t nValue) {
    // Lowest byte first: 0x01020304 becomes the bytes 04 03 02 01.
    for (int nShift = 0; nShift < 32; nShift += 8)
        strOut += static_cast<char>((nValue >> nShift) & 0xFF);
}

// Reads forward through the file bytes; every read checks the remaining
// length, so a short or garbled file can only make a read fail.
class CByteReader {
public:
    explicit CByteReader(std::string_view bytes) : m_bytes(bytes) {}

    std::optional<unsigned char> ReadByte() {
        if (m_bytes.empty())
            return std::nullopt;
        const auto nByte = static_cast<unsigned char>(m_bytes.front());
        m_bytes.remove_prefix(1);
        return nByte;
    }

    std::optional<std::string> ReadText(size_t nLength) {
        if (m_bytes.size() < nLength)
            return std::nullopt;
        std::string strText(m_bytes.substr(0, nLength));
        m_bytes.remove_prefix(nLength);
        return strText;
    }

    std::optional<uint32_t> ReadUint32() {
        if (m_bytes.size() < 4)
            return std::nullopt;
        uint32_t nValue = 0;
        // Starting from the last of the four bytes makes the first byte the lowest, which reverses
        // AppendUint32.
        for (int i = 3; i >= 0; --i)
            nValue = (nValue << 8) | static_cast<unsigned char>(m_bytes[i]);
        m_bytes.remove_prefix(4);
        return nValue;
    }

private:
    std::string_view m_bytes;
};

// The rest of one record after its name length byte.
bool ReadRecord(CByteReader& reader, size_t nNameLength, bool bMarked, HighScoreEntry& entry) {
    auto strName = reader.ReadText(nNameLength);
    if (!strName)
        return false;
    const auto nDateLength = reader.ReadByte();
    if (!nDateLength)
        return false;
    auto strDate = reader.ReadText(*nDateLength);
    if (!strDate)
        return false;
    const auto nScore = reader.ReadUint32();
    const auto nTime = reader.ReadUint32();
    if (!nScore || !nTime)
        return false;
    entry.m_strName = std::move(*strName);
    entry.m_strDate = std::move(*strDate);
    // The unsigned bits are cast back, so a negative score written by EncodeLocalList comes back
    // negative.
    entry.m_nScore = static_cast<int32_t>(*nScore);
    entry.m_nTime = *nTime;
    if (bMarked) {
        const auto nMouseAcc = reader.ReadUint32();
        if (!nMouseAcc)
            return false;
        entry.m_nMouseAcc = static_cast<int32_t>(*nMouseAcc);
    }
    return true;
}

} // namespace

std::string CutText(const std::string& strText, size_t nMaxBytes) {
    if (strText.size() <= nMaxBytes)
        return strText;
    // strText[nCut] is the first byte left out; while it continues a
    // character, that character began inside the kept part and must go too.
    for (size_t nBack = 0; nBack <= MaxContinuationBytes && nBack <= nMaxBytes; ++nBack) {
        // Example: for the bytes 'a', 0xC3, 0xA9 with nMaxBytes 2, strText[2] is 0xA9, a
        // continuation byte, so nCut steps back to 1 and only 'a' is kept. The bound nBack <=
        // nMaxBytes keeps nCut from going below 0.
        const size_t nCut = nMaxBytes - nBack;
        if (!IsUtf8Continuation(strText[nCut]))
            return strText.substr(0, nCut);
    }
    // Reached only when every probed byte was a continuation byte.
    return strText.substr(0, nMaxBytes);
}

std::string EncodeLocalList(const LocalList& list) {
    std::string strOut;
    strOut += static_cast<char>(LocalFileMarker);
    for (const HighScoreEntry& entry : list) {
        AppendText(strOut, entry.m_strName);
        AppendText(strOut, entry.m_strDate);
        AppendUint32(strOut, static_cast<uint32_t>(entry.m_nScore));
        AppendUint32(strOut, entry.m_nTime);
        AppendUint32(strOut, static_cast<uint32_t>(entry.m_nMouseAcc));
    }
    return strOut;
}

bool DecodeLocalList(std::string_view bytes, LocalList& list) {
    CByteReader reader(bytes);
    LocalList read{};
    bool bMarked = false;
    for (size_t nRecord = 0; nRecord < read.size(); ++nRecord) {
        auto nNameLength = reader.ReadByte();
        // Only the first byte can be a marker; 0x81 is 129, so files written here always take this
        // branch.
        if (nRecord == 0 && nNameLength && *nNameLength > 128) {
            bMarked = true;
            nNameLength = reader.ReadByte();
        }
        if (!nNameLength || !ReadRecord(reader, *nNameLength, bMarked, read[nRecord]))
            return false;
    }
    list = std::move(read);
    return true;
}
