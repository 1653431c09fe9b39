#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The 18-byte wave format record of a WAV file's format chunk.
struct WaveFormat {
    uint16_t m_nFormatTag = 0; // 1: PCM
    uint16_t m_nChannels = 0;
    uint32_t m_nSamplesPerSec = 0;
    uint32_t m_nAvgBytesPerSec = 0;
    uint16_t m_nBlockAlign = 0;
    uint16_t m_nBitsPerSample = 0;
    uint16_t m_nExtraSize = 0;
};

// Reads an uncompressed PCM WAV file of the simplest layout: "RIFF" ..
// "WAVE", then the "fmt " chunk, then the "data" chunk, nothing between.
class CWaveFile {
public:
    // The largest format chunk the record can hold.
    static constexpr uint32_t FormatRecordSize = 18;

    CWaveFile() = default;
    CWaveFile(const CWaveFile&) = delete;
    CWaveFile& operator=(const CWaveFile&) = delete;
    virtual ~CWaveFile();

    bool Open(const std::string& strPath);
    void Clear();

    // The sample bytes (with the pad byte when the length is odd); null when empty.
    const uint8_t* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    // The data chunk's length as the file gives it, without the pad byte.
    uint32_t GetSize() const { return m_nSize; }
    const WaveFormat* GetFormat() const { return &m_format; }

private:
    std::vector<uint8_t> m_data;
    uint32_t m_nSize = 0;
    WaveFormat m_format;
};
