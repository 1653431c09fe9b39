/*
 * Checks that CWaveFile opens RIFF/WAVE files built byte by byte with the support encoder, and
 * that it refuses malformed ones. Every test writes bytes into a temporary directory through
 * OpenBytes and opens them with the one wave object the fixture holds, so the same object passes
 * through many loads. The accepted-layout test compares size, format fields and sample bytes
 * against the layout that produced the file. The refusal test reopens a good file before each bad
 * one. The last test checks that both Clear and a failed open leave the object empty.
 */
#include "present/WaveFile.h"

#include "present/support/TempDir.h"
#include "present/support/WaveWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

using TestSupport::CTempDir;
using TestSupport::EncodeWave;
using TestSupport::MakeChunk;
using TestSupport::WaveLayout;

namespace {

// Yields bytes 1, 2, 3 and so on, so a shifted or cut copy of the samples fails the comparison;
// the uint8_t counter wraps, so the 256th byte is 0.
std::vector<uint8_t> CountingBytes(std::size_t nCount) {
    std::vector<uint8_t> bytes(nCount);
    std::iota(bytes.begin(), bytes.end(), uint8_t{1});
    return bytes;
}

// Writes nValue little-endian over four existing bytes, e.g. 20 becomes 14 00 00 00; nPos + 3 must
// lie inside bytes.
void PutLe32At(std::vector<uint8_t>& bytes, std::size_t nPos, uint32_t nValue) {
    for (int i = 0; i < 4; ++i)
        bytes[nPos + static_cast<std::size_t>(i)] = static_cast<uint8_t>(nValue >> (8 * i));
}

class WaveFileTest : public ::testing::Test {
protected:
    // Always uses the same file name, so each call replaces the previous file and reopens the
    // shared m_wave on new content.
    bool OpenBytes(const std::vector<uint8_t>& bytes) {
        m_dir.WriteFile("sound.wav", bytes);
        return m_wave.Open(m_dir.PathOf("sound.wav"));
    }

    CTempDir m_dir;
    CWaveFile m_wave;
};

TEST_F(WaveFileTest, LoadsTheAcceptedLayouts) {
    struct Case {
        const char* pszName;
        WaveLayout layout;
    };
    // canonical is mono 16-bit at the WaveLayout defaults; extended adds the 18-byte format chunk;
    // odd has 999 sample bytes, so the encoder appends a pad byte; empty has a zero-length data
    // chunk.
    WaveLayout canonical;
    canonical.m_samples = CountingBytes(1000);
    WaveLayout extended = canonical;
    extended.m_bExtraSize = true;
    extended.m_nExtraSize = 0x1234;
    extended.m_nChannels = 2;
    extended.m_nSamplesPerSec = 44100;
    WaveLayout odd = canonical;
    odd.m_nBitsPerSample = 8;
    odd.m_samples = CountingBytes(999);
    WaveLayout empty = canonical;
    empty.m_samples.clear();

    for (const Case& c : {Case{"canonical", canonical}, Case{"18-byte format", extended},
                          Case{"odd data with pad", odd}, Case{"no samples", empty}}) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(OpenBytes(EncodeWave(c.layout)));
        const WaveLayout& l = c.layout;
        EXPECT_EQ(m_wave.GetSize(), l.m_samples.size());
        const WaveFormat& format = *m_wave.GetFormat();
        EXPECT_EQ(format.m_nFormatTag, 1);
        EXPECT_EQ(format.m_nChannels, l.m_nChannels);
        EXPECT_EQ(format.m_nSamplesPerSec, l.m_nSamplesPerSec);
        // Block align is channels times bytes per sample, e.g. extended gives 2 * 16 / 8 = 4 and
        // an average rate of 44100 * 4 = 176400.
        const uint32_t nBlockAlign = l.m_nChannels * l.m_nBitsPerSample / 8u;
        EXPECT_EQ(format.m_nAvgBytesPerSec, l.m_nSamplesPerSec * nBlockAlign);
        EXPECT_EQ(format.m_nBlockAlign, nBlockAlign);
        EXPECT_EQ(format.m_nBitsPerSample, l.m_nBitsPerSample);
        // A 16-byte format chunk has no extra-size field, and it must read back as 0.
        EXPECT_EQ(format.m_nExtraSize, l.m_bExtraSize ? l.m_nExtraSize : 0);
        // An empty data chunk gives a null data pointer, not a pointer to zero bytes.
        if (l.m_samples.empty()) {
            EXPECT_EQ(m_wave.GetData(), nullptr);
        } else {
            ASSERT_NE(m_wave.GetData(), nullptr);
            EXPECT_TRUE(std::equal(l.m_samples.begin(), l.m_samples.end(), m_wave.GetData()));
        }
    }
}

TEST_F(WaveFileTest, RefusesEveryOtherLayout) {
    // With 64 samples the good file is laid out as the RIFF header at 0..11, the "fmt " header at
    // 12..19 (its length at 16), the format body at 20..35, the "data" header at 36..43 (its
    // length at 40) and the samples at 44..107.
    WaveLayout good;
    good.m_samples = CountingBytes(64);
    const std::vector<uint8_t> goodBytes = EncodeWave(good);

    // Each case breaks one thing of an otherwise good file.
    struct Case {
        const char* pszName;
        std::function<std::vector<uint8_t>()> make;
    };
    const Case cases[] = {
        {"11 bytes",
         [&] { return std::vector<uint8_t>(goodBytes.begin(), goodBytes.begin() + 11); }},
        {"not RIFF",
         [&] {
             auto b = goodBytes;
             // Offsets 0..3 hold the RIFF identifier; one wrong letter must be enough to refuse.
             b[0] = 'R', b[1] = 'I', b[2] = 'F', b[3] = 'X';
             return b;
         }},
        {"not WAVE",
         [&] {
             auto b = goodBytes;
             // Offset 8 is the first byte of the "WAVE" form type.
             b[8] = 'A';
             return b;
         }},
        {"no format header",
         [&] { return std::vector<uint8_t>(goodBytes.begin(), goodBytes.begin() + 19); }},
        {"LIST before fmt",
         [&] {
             WaveLayout l = good;
             l.m_chunkBeforeFormat = MakeChunk("LIST", CountingBytes(10));
             return EncodeWave(l);
         }},
        {"format shorter than its length",
         [&] { return std::vector<uint8_t>(goodBytes.begin(), goodBytes.begin() + 30); }},
        {"format chunk of 20 bytes",
         [&] {
             auto b = goodBytes;
             // The accepted-layout test covers format lengths 16 and 18; 20 makes the reader take
             // four bytes of the data header as format.
             PutLe32At(b, 16, 20);
             return b;
         }},
        {"floating-point samples",
         [&] {
             WaveLayout l = good;
             l.m_nFormatTag = 3;
             return EncodeWave(l);
         }},
        {"LIST before data",
         [&] {
             WaveLayout l = good;
             l.m_chunkBeforeData = MakeChunk("LIST", CountingBytes(6));
             return EncodeWave(l);
         }},
        {"data header cut",
         [&] { return std::vector<uint8_t>(goodBytes.begin(), goodBytes.begin() + 40); }},
        {"fact before data",
         [&] {
             WaveLayout l = good;
             l.m_chunkBeforeData = MakeChunk("fact", CountingBytes(4));
             return EncodeWave(l);
         }},
        {"odd data without its pad byte",
         [&] {
             WaveLayout l = good;
             // 63 bytes is odd, and without the pad byte the file ends one byte early.
             l.m_samples = CountingBytes(63);
             l.m_bPadByte = false;
             return EncodeWave(l);
         }},
        {"data shorter than its length",
         [&] { return std::vector<uint8_t>(goodBytes.begin(), goodBytes.end() - 1); }},
        {"length claims 2 GiB",
         [&] {
             auto b = goodBytes;
             // Offset 40 is the data chunk's length field; 2 GiB is far beyond the 64 bytes
             // actually present.
             PutLe32At(b, 40, 0x80000000u);
             return b;
         }},
        {"pad byte beyond 32 bits",
         [&] {
             auto b = goodBytes;
             // 0xFFFFFFFF is odd, so its pad byte would sit past the end of the 32-bit range.
             PutLe32At(b, 40, 0xFFFFFFFFu);
             return b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Reloading the good file first makes every bad case start from a loaded object instead of
        // from the previous refusal.
        ASSERT_TRUE(OpenBytes(goodBytes));
        EXPECT_FALSE(OpenBytes(c.make()));
    }
}

// After Clear, and after a failed open of a missing file, the object must not keep the file loaded
// before it.
TEST_F(WaveFileTest, MissingFileIsRefusedAndClearEmpties) {
    WaveLayout good;
    good.m_samples = CountingBytes(10);
    ASSERT_TRUE(OpenBytes(EncodeWave(good)));
    m_wave.Clear();
    EXPECT_EQ(m_wave.GetSize(), 0u);
    EXPECT_EQ(m_wave.GetData(), nullptr);
    EXPECT_EQ(m_wave.GetFormat()->m_nFormatTag, 0);

    ASSERT_TRUE(OpenBytes(EncodeWave(good)));
    EXPECT_FALSE(m_wave.Open(m_dir.PathOf("missing.wav")));
    EXPECT_EQ(m_wave.GetSize(), 0u);
    EXPECT_EQ(m_wave.GetData(), nullptr);
    EXPECT_EQ(m_wave.GetFormat()->m_nChannels, 0);
}

} // namespace
