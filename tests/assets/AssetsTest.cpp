// Every shipped picture and sound, opened with the game's own loaders from
// the directory the build copies them to.
#include "framework/ExecutableDir.h"
#include "present/Picture.h"
#include "present/PictureCatalog.h"
#include "present/WaveFile.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Width and height of one decoded picture, zero unless a load filled them.
struct Size {
    int nWidth = 0;
    int nHeight = 0;
};

class AssetsTest : public ::testing::Test {
protected:
    // SDL is started once for the whole suite with no subsystems and shut down after its last
    // test.
    static void SetUpTestSuite() { SDL_Init(0); }
    static void TearDownTestSuite() { SDL_Quit(); }

    // The name is appended directly to the directory, so that directory string has to end with a
    // separator.
    static std::string PathOf(const std::string& strName) { return GetExecutableDir() + strName; }

    // A failed load is recorded with EXPECT rather than ASSERT, so the test goes on with whatever
    // size the picture reports and the catalogue name shows up in the failure.
    static Size LoadSize(int nIndex) {
        CPicture picture;
        EXPECT_TRUE(picture.LoadFile(PathOf(g_pictureCatalog[nIndex].m_pszName)))
            << g_pictureCatalog[nIndex].m_pszName;
        return {picture.GetWidth(), picture.GetHeight()};
    }
};

TEST_F(AssetsTest, FullScreenPicturesFillThePlayfield) {
    // The two full-screen pictures must match the 640 x 480 playfield exactly.
    for (const int nIndex : {Picture::Background, Picture::StartScreen}) {
        const Size size = LoadSize(nIndex);
        EXPECT_EQ(size.nWidth, 640) << g_pictureCatalog[nIndex].m_pszName;
        EXPECT_EQ(size.nHeight, 480) << g_pictureCatalog[nIndex].m_pszName;
    }
}

TEST_F(AssetsTest, EveryPictureDecodesSmallerThanThePlayfield) {
    // Starts at index 2, after the two full-screen pictures, and checks every remaining catalogue
    // entry up to Count.
    for (int nIndex = 2; nIndex < Picture::Count; ++nIndex) {
        const Size size = LoadSize(nIndex);
        EXPECT_GT(size.nWidth, 0) << g_pictureCatalog[nIndex].m_pszName;
        EXPECT_LT(size.nWidth, 640) << g_pictureCatalog[nIndex].m_pszName;
        EXPECT_LT(size.nHeight, 480) << g_pictureCatalog[nIndex].m_pszName;
    }
}

TEST_F(AssetsTest, SpritesKeepTheirSizeRules) {
    // Digit 0 is the reference: all ten digits must share its size, and its width is at most 29.
    const Size digit = LoadSize(Picture::Digit0);
    EXPECT_LE(digit.nWidth, 29);
    for (int nIndex = Picture::Digit0; nIndex < Picture::Digit0 + 10; ++nIndex) {
        const Size size = LoadSize(nIndex);
        EXPECT_EQ(size.nWidth, digit.nWidth) << nIndex;
        EXPECT_EQ(size.nHeight, digit.nHeight) << nIndex;
    }
    // The six score labels must each fit within 100 x 14 pixels.
    for (const int nIndex : {Picture::LabelHits, Picture::LabelMisses, Picture::LabelShotsFired,
                             Picture::LabelTargets, Picture::LabelBirds, Picture::LabelScore}) {
        const Size size = LoadSize(nIndex);
        EXPECT_LE(size.nWidth, 100) << g_pictureCatalog[nIndex].m_pszName;
        EXPECT_LE(size.nHeight, 14) << g_pictureCatalog[nIndex].m_pszName;
    }
    // The 4-point character is the smallest of the nine.
    const Size smallest = LoadSize(Picture::TargetFirst + 6);
    // Each of the nine target kinds must measure 50..110 pixels in both directions.
    for (int nKind = 0; nKind < 9; ++nKind) {
        const Size size = LoadSize(Picture::TargetFirst + nKind);
        EXPECT_GE(size.nWidth, 50) << nKind;
        EXPECT_LE(size.nWidth, 110) << nKind;
        EXPECT_GE(size.nHeight, 50) << nKind;
        EXPECT_LE(size.nHeight, 110) << nKind;
        // Compared by area, so a kind may be narrower than kind 6 as long as it is taller.
        EXPECT_GE(size.nWidth * size.nHeight, smallest.nWidth * smallest.nHeight) << nKind;
    }
}

TEST_F(AssetsTest, AnimationFramesShareOneSize) {
    struct Animation {
        int nFirst, nFrames;
    };
    // Splash pictures 13..27 and bird-hit pictures 45..57 are each compared with the first frame
    // of their own animation.
    for (const Animation animation : {Animation{Picture::SplashFirst, Picture::SplashFrames},
                                      Animation{Picture::BirdHitFirst, Picture::BirdHitFrames}}) {
        const Size first = LoadSize(animation.nFirst);
        for (int i = 1; i < animation.nFrames; ++i) {
            const Size size = LoadSize(animation.nFirst + i);
            EXPECT_EQ(size.nWidth, first.nWidth) << animation.nFirst + i;
            EXPECT_EQ(size.nHeight, first.nHeight) << animation.nFirst + i;
        }
    }
}

TEST_F(AssetsTest, SoundsAreCanonicalPcmWaves) {
    // The same six files the sound slots load.
    for (const char* pszName : {"bang.wav", "splash.wav", "aj.wav", "end.wav", "tick.wav", "time.wav"}) {
        CWaveFile wave;
        ASSERT_TRUE(wave.Open(PathOf(pszName))) << pszName;
        const WaveFormat& format = *wave.GetFormat();
        EXPECT_EQ(format.m_nFormatTag, 1) << pszName;
        EXPECT_EQ(format.m_nBitsPerSample, 16) << pszName;
        EXPECT_GT(wave.GetSize(), 0u) << pszName;
        // The 44-byte header and nothing but samples after it.
        std::ifstream file(PathOf(pszName), std::ios::binary | std::ios::ate);
        // The file size must be 44 plus the data length plus the pad byte when that length is odd;
        // a 1001-byte data chunk gives 1046. Open requires the data chunk to follow the format
        // chunk directly, so this leaves room only for a 16-byte format chunk.
        EXPECT_EQ(static_cast<uint64_t>(file.tellg()), 44u + wave.GetSize() + (wave.GetSize() & 1u))
            << pszName;
    }
    CWaveFile bang;
    ASSERT_TRUE(bang.Open(PathOf("bang.wav")));
    // bang.wav must last under 0.4 s: at 176400 average bytes per second the limit is 70560 bytes.
    EXPECT_LT(bang.GetSize(), bang.GetFormat()->m_nAvgBytesPerSec * 4 / 10);
}

} // namespace
