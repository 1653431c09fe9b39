// Feeds arbitrary bytes to the WAV reader as a file on disk, the only way
// the reader takes its input.
#include "present/WaveFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string& InputPath() {
    static const std::string s_strPath = [] {
        char szTemplate[] = "/tmp/pelltor-wave-fuzz-XXXXXX";
        const int nFd = mkstemp(szTemplate);
        if (nFd < 0)
            std::abort();
        close(nFd);
        return std::string(szTemplate);
    }();
    return s_strPath;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, std::size_t nSize) {
    std::FILE* pFile = std::fopen(InputPath().c_str(), "wb");
    if (pFile == nullptr)
        std::abort();
    if (nSize > 0 && std::fwrite(pData, 1, nSize, pFile) != nSize)
        std::abort();
    std::fclose(pFile);

    CWaveFile wave;
    if (wave.Open(InputPath())) {
        // A loaded wave holds its length plus the pad byte of an odd length.
        const uint32_t nSize32 = wave.GetSize();
        const std::size_t nHeld = nSize32 + (nSize32 & 1u);
        if (nHeld > nSize || (nHeld > 0 && wave.GetData() == nullptr))
            std::abort();
        volatile uint8_t nSink = 0;
        for (std::size_t i = 0; i < nHeld; ++i)
            nSink = static_cast<uint8_t>(nSink ^ wave.GetData()[i]);
        if (wave.GetFormat()->m_nFormatTag != 1)
            std::abort();
    }
    return 0;
}
