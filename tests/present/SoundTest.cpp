/*
 * Tests how CSound loads and plays six WAV slots written into a temporary directory, and how it
 * converts WAV data to the format SDL_mixer was opened with. Init loads the slots in SoundSlot
 * order and stops at the first failure. Play starts a slot on a voice of its own, and Release
 * unloads all slots. SoundConversionTest initialises every slot and queries the mixer's format. It
 * then calls LoadSlot on one extra file, reads the converted samples back as 16-bit stereo values,
 * and uses RestoreSlot to reload from the stored path.
 */
#include "present/Sound.h"

#include "present/support/SdlSession.h"
#include "present/support/TempDir.h"
#include "present/support/WaveWriter.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace TestSupport;

namespace {

// The names are listed in SoundSlot index order, and the tests index this array with SoundSlot
// constants.
constexpr const char* SlotNames[SoundSlot::Count] = {"bang.wav", "splash.wav", "aj.wav",
                                                     "end.wav",  "tick.wav",   "time.wav"};

// Ten seconds of 8-bit mono silence at the mixer's rate: long enough that a
// sound started by a test is still sounding when the test looks.
WaveLayout LongSilence() {
    WaveLayout layout;
    layout.m_nBitsPerSample = 8;
    layout.m_nSamplesPerSec = 44100;
    // 0x80 is the midpoint of 8-bit unsigned PCM, so every sample is silent; 44100 * 10 bytes make
    // ten seconds of mono.
    layout.m_samples.assign(44100 * 10, 0x80);
    return layout;
}

class SoundTest : public ::testing::Test {
protected:
    void WriteAllSlots() {
        for (const char* pszName : SlotNames)
            m_dir.WriteFile(pszName, EncodeWave(LongSilence()));
    }

    CSdlSession m_sdl{SDL_INIT_EVENTS};
    CTempDir m_dir;
    CSound m_sound;
};

TEST_F(SoundTest, InitLoadsAllSixSlots) {
    WriteAllSlots();
    ASSERT_TRUE(m_sound.Init(m_dir.GetPath()));
    for (int i = 0; i < SoundSlot::Count; ++i) {
        EXPECT_TRUE(m_sound.IsLoaded(i)) << i;
        EXPECT_FALSE(m_sound.IsPlaying(i)) << i;
    }
}

TEST_F(SoundTest, InitStopsAtTheFirstSlotThatFails) {
    struct Case {
        int nSlot;
        bool bMissing; // otherwise not a WAV file the reader accepts
    };
    // All cases run on one CSound in sequence, so each Init must also drop the slots an earlier
    // Init loaded. After Time fails, the five slots before it are loaded; after Splash fails, only
    // Bang is.
    for (const Case& c : {Case{SoundSlot::Time, true}, Case{SoundSlot::Splash, true},
                          Case{SoundSlot::Bang, false}, Case{SoundSlot::Tick, false}}) {
        SCOPED_TRACE(SlotNames[c.nSlot]);
        WriteAllSlots();
        if (c.bMissing)
            m_dir.RemoveFile(SlotNames[c.nSlot]);
        else
            m_dir.WriteFile(SlotNames[c.nSlot],
                            {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '});
        EXPECT_FALSE(m_sound.Init(m_dir.GetPath()));
        for (int i = 0; i < SoundSlot::Count; ++i)
            EXPECT_EQ(m_sound.IsLoaded(i), i < c.nSlot) << i;
    }
}

TEST_F(SoundTest, EachSlotHasOneVoiceAndSlotsSoundTogether) {
    WriteAllSlots();
    ASSERT_TRUE(m_sound.Init(m_dir.GetPath()));
    m_sound.Play(SoundSlot::Bang);
    EXPECT_TRUE(m_sound.IsPlaying(SoundSlot::Bang));
    m_sound.Play(SoundSlot::Bang);
    // Playing Bang again while it sounds does not start a second voice: the mixer counts one
    // playing channel.
    EXPECT_EQ(Mix_Playing(-1), 1);
    m_sound.Play(SoundSlot::Splash);
    EXPECT_TRUE(m_sound.IsPlaying(SoundSlot::Bang));
    EXPECT_TRUE(m_sound.IsPlaying(SoundSlot::Splash));
    EXPECT_EQ(Mix_Playing(-1), 2);

    // Slots that do not exist are ignored.
    m_sound.Play(-1);
    m_sound.Play(SoundSlot::Count);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SoundTest, PlayWithoutLoadedSlotsDoesNothing) {
    m_sound.Play(SoundSlot::Bang);
    EXPECT_FALSE(m_sound.IsPlaying(SoundSlot::Bang));
    WriteAllSlots();
    ASSERT_TRUE(m_sound.Init(m_dir.GetPath()));
    // Calling Release twice must be harmless, and afterwards Play on an unloaded slot starts
    // nothing.
    m_sound.Release();
    m_sound.Release();
    m_sound.Play(SoundSlot::Bang);
    EXPECT_FALSE(m_sound.IsLoaded(SoundSlot::Bang));
    EXPECT_FALSE(m_sound.IsPlaying(SoundSlot::Bang));
}

// The samples of a one-sample-per-channel file after conversion to the
// mixer's format (16-bit stereo is the default SDL_mixer asks for).
class SoundConversionTest : public SoundTest {
protected:
    void SetUp() override {
        WriteAllSlots();
        ASSERT_TRUE(m_sound.Init(m_dir.GetPath()));
        int nFrequency = 0;
        int nChannels = 0;
        // Mix_QuerySpec returns 0 when audio is not open. The test then requires stereo,
        // native-order signed 16-bit output, which is the layout Convert reads.
        ASSERT_NE(Mix_QuerySpec(&nFrequency, &m_nFormat, &nChannels), 0);
        ASSERT_EQ(nChannels, 2);
        ASSERT_EQ(m_nFormat, AUDIO_S16SYS);
        m_nFrequency = nFrequency;
    }

    std::vector<int16_t> Convert(const WaveLayout& layout) {
        m_dir.WriteFile("sample.wav", EncodeWave(layout));
        SoundEffect effect;
        // A null from LoadSlot means the file was refused, which is reported here as no samples.
        if (m_sound.LoadSlot(m_dir.PathOf("sample.wav"), effect) == nullptr)
            return {};
        // Halving the byte count leaves out any odd trailing byte, and memcpy copies into int16_t
        // storage rather than reading through a cast pointer.
        std::vector<int16_t> samples(effect.m_samples.size() / 2);
        std::memcpy(samples.data(), effect.m_samples.data(), samples.size() * 2);
        return samples;
    }

    uint16_t m_nFormat = 0;
    uint32_t m_nFrequency = 0;
};

TEST_F(SoundConversionTest, ConvertsEveryPcmDepthToTheMixerFormat) {
    struct Case {
        const char* pszName;
        uint16_t nBits;
        uint16_t nChannels;
        std::vector<uint8_t> frame; // repeated for every frame
        int16_t nLeft;
        int16_t nRight;
    };
    // 8-bit 0xC0 is 0x40 above the 0x80 midpoint and becomes 0x4000. The little-endian 16-bit
    // bytes give 0x1234 and 0xEDCC, which is -0x1234. 24-bit keeps its top two bytes, 0x1234.
    // 32-bit keeps its top two bytes, 0x4000 and 0xC000, which is -0x4000. Mono is copied to both
    // channels.
    const Case cases[] = {
        {"8-bit mono", 8, 1, {0xC0}, 0x4000, 0x4000},
        {"16-bit stereo", 16, 2, {0x34, 0x12, 0xCC, 0xED}, 0x1234, -0x1234},
        {"24-bit mono", 24, 1, {0x56, 0x34, 0x12}, 0x1234, 0x1234},
        {"32-bit stereo", 32, 2, {0, 0, 0x00, 0x40, 0, 0, 0x00, 0xC0}, 0x4000, -0x4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        WaveLayout layout;
        layout.m_nBitsPerSample = c.nBits;
        layout.m_nChannels = c.nChannels;
        layout.m_nSamplesPerSec = m_nFrequency; // no resampling: values stay exact
        for (int i = 0; i < 100; ++i)
            layout.m_samples.insert(layout.m_samples.end(), c.frame.begin(), c.frame.end());
        const std::vector<int16_t> samples = Convert(layout);
        // 100 frames come out as two channels each, giving 200 samples.
        ASSERT_EQ(samples.size(), 200u);
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            ASSERT_EQ(samples[i], c.nLeft) << i;
            ASSERT_EQ(samples[i + 1], c.nRight) << i;
        }
    }
}

TEST_F(SoundConversionTest, ResamplesAndDropsPartialFrames) {
    WaveLayout layout;
    layout.m_nSamplesPerSec = m_nFrequency / 2;
    layout.m_samples.assign(2 * 1000 + 1, 0); // 1000 frames and a stray byte
    const std::vector<int16_t> samples = Convert(layout);
    // Twice the rate, twice the channels: about four samples per input frame.
    EXPECT_NEAR(static_cast<double>(samples.size()), 4000.0, 64.0);
    // An even count means the stray byte did not become half a frame.
    EXPECT_EQ(samples.size() % 2, 0u);
}

TEST_F(SoundConversionTest, RefusesWhatCannotBePlayed) {
    struct Case {
        const char* pszName;
        uint16_t nBits;
        uint16_t nChannels;
        uint32_t nRate;
        std::size_t nBytes;
    };
    // Each case is a WAV file that LoadSlot must refuse: a 12-bit width, 0 or 9 channels, a rate
    // of 0 or 4 GHz, data shorter than one frame, or data that upsampling from 1000 Hz would grow
    // past the cap.
    const Case cases[] = {
        {"12-bit samples", 12, 1, 22050, 100},
        {"no channels", 16, 0, 22050, 100},
        {"nine channels", 16, 9, 22050, 180},
        {"rate 0", 16, 1, 0, 100},
        {"rate 4 GHz", 16, 1, 4000000000u, 100},
        {"no whole frame", 16, 2, 22050, 3},
        {"resampled beyond the cap", 16, 1, 1000, 4 * 1024 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        WaveLayout layout;
        layout.m_nBitsPerSample = c.nBits;
        layout.m_nChannels = c.nChannels;
        layout.m_nSamplesPerSec = c.nRate;
        layout.m_samples.assign(c.nBytes, 0);
        EXPECT_TRUE(Convert(layout).empty());
    }
}

TEST_F(SoundConversionTest, ReloadReadsTheStoredFileAndKeepsTheOldOnFailure) {
    WaveLayout layout;
    layout.m_nSamplesPerSec = m_nFrequency;
    layout.m_nChannels = 2;
    layout.m_samples.assign(400, 0);
    m_dir.WriteFile("sample.wav", EncodeWave(layout));
    SoundEffect effect;
    ASSERT_NE(m_sound.LoadSlot(m_dir.PathOf("sample.wav"), effect), nullptr);
    EXPECT_EQ(effect.m_samples.size(), 400u);

    layout.m_samples.assign(800, 0);
    m_dir.WriteFile("sample.wav", EncodeWave(layout));
    // RestoreSlot rereads the file from the path LoadSlot stored, so the rewritten 800-byte file
    // replaces the 400-byte samples.
    ASSERT_TRUE(m_sound.RestoreSlot(effect));
    EXPECT_EQ(effect.m_samples.size(), 800u);
    Mix_Chunk* pChunk = effect.m_pChunk;

    m_dir.RemoveFile("sample.wav");
    EXPECT_FALSE(m_sound.RestoreSlot(effect));
    // With the file gone, RestoreSlot fails and keeps the chunk pointer and samples from the last
    // good load.
    EXPECT_EQ(effect.m_pChunk, pChunk);
    EXPECT_EQ(effect.m_samples.size(), 800u);
}

} // namespace
