/*
 * Turns a WaveLayout into a RIFF/WAVE byte image, little-endian throughout. The format body is
 * built first and wrapped in a "fmt " chunk. Optional extra chunks go before the format chunk and
 * before the data chunk, which gets an optional pad byte. A RIFF header whose length covers
 * everything after it goes in front.
 */
#include "present/support/WaveWriter.h"

namespace TestSupport {

namespace {

void PutLe16(std::vector<uint8_t>& out, uint32_t nValue) {
    out.push_back(static_cast<uint8_t>(nValue & 0xFF));
    out.push_back(static_cast<uint8_t>((nValue >> 8) & 0xFF));
}

void PutLe32(std::vector<uint8_t>& out, uint32_t nValue) {
    // Low half first, so the 32-bit value is little-endian as a whole.
    PutLe16(out, nValue & 0xFFFF);
    PutLe16(out, nValue >> 16);
}

// Copies exactly four characters; pszId must have at least four.
void PutId(std::vector<uint8_t>& out, const char* pszId) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(pszId[i]));
}

} // namespace

std::vector<uint8_t> MakeChunk(const char* pszId, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> chunk;
    PutId(chunk, pszId);
    // The length counts the body only; EncodeWave's pad byte is appended after this field is
    // written.
    PutLe32(chunk, static_cast<uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<uint8_t> EncodeWave(const WaveLayout& layout) {
    std::vector<uint8_t> format;
    // Bits are rounded up to whole bytes, e.g. 12 bits give 2 bytes and mono 16-bit gives a block
    // align of 2.
    const uint32_t nBlockAlign = layout.m_nChannels * ((layout.m_nBitsPerSample + 7u) / 8u);
    PutLe16(format, layout.m_nFormatTag);
    PutLe16(format, layout.m_nChannels);
    PutLe32(format, layout.m_nSamplesPerSec);
    // Average bytes per second, e.g. 22050 * 2 = 44100 for the defaults.
    PutLe32(format, layout.m_nSamplesPerSec * nBlockAlign);
    PutLe16(format, nBlockAlign);
    PutLe16(format, layout.m_nBitsPerSample);
    if (layout.m_bExtraSize)
        PutLe16(format, layout.m_nExtraSize);

    std::vector<uint8_t> body;
    PutId(body, "WAVE");
    body.insert(body.end(), layout.m_chunkBeforeFormat.begin(), layout.m_chunkBeforeFormat.end());
    const std::vector<uint8_t> formatChunk = MakeChunk("fmt ", format);
    body.insert(body.end(), formatChunk.begin(), formatChunk.end());
    body.insert(body.end(), layout.m_chunkBeforeData.begin(), layout.m_chunkBeforeData.end());
    std::vector<uint8_t> dataChunk = MakeChunk("data", layout.m_samples);
    // The pad byte is not counted in the data length, but it is counted in the RIFF length below.
    if (layout.m_samples.size() % 2 == 1 && layout.m_bPadByte)
        dataChunk.push_back(0);
    body.insert(body.end(), dataChunk.begin(), dataChunk.end());

    std::vector<uint8_t> file;
    PutId(file, "RIFF");
    // The RIFF length counts from "WAVE" onward, i.e. the file size minus 8.
    PutLe32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

} // namespace TestSupport
