#pragma once

#include <cstdint>
#include <vector>

namespace TestSupport {

// The parts of a RIFF/WAVE file, written in order by EncodeWave.
struct WaveLayout {
    uint16_t m_nFormatTag = 1;
    uint16_t m_nChannels = 1;
    uint32_t m_nSamplesPerSec = 22050;
    uint16_t m_nBitsPerSample = 16;
    bool m_bExtraSize = false; // 18-byte format chunk
    uint16_t m_nExtraSize = 0;
    std::vector<uint8_t> m_chunkBeforeFormat; // a whole chunk placed before "fmt "
    std::vector<uint8_t> m_chunkBeforeData;   // a whole chunk placed before "data"
    std::vector<uint8_t> m_samples;
    bool m_bPadByte = true; // write the pad byte after odd data
};

std::vector<uint8_t> EncodeWave(const WaveLayout& layout);
// A chunk with the given identifier and body.
std::vector<uint8_t> MakeChunk(const char* pszId, const std::vector<uint8_t>& body);

} // namespace TestSupport
