#include "game/Countdown.h"

#include "present/PictureIndex.h"
#include "support/StandardPictures.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace {

// The fixture digits are 16 x 24, so a one-digit number sits at (312, 228).
constexpr int DigitX = 312;
constexpr int DigitY = 228;

class CountdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_countdown.Init(&m_stage.GetDisplay(), &m_stage.GetSound()));
    }

    // Runs one frame on a cleared back buffer and reads back the number
    // drawn in the middle of the view: -1 when nothing is drawn there.
    int Frame(int nElapsed, bool& bOver) {
        m_stage.GetDisplay().Clear();
        bOver = m_countdown.Update(nElapsed);
        // The number's cell must be exactly where a centred digit goes.
        const uint32_t nColour = m_stage.PixelAt(DigitX, DigitY);
        if (m_stage.PixelAt(DigitX - 1, DigitY) != 0 || m_stage.PixelAt(DigitX, DigitY - 1) != 0) {
            return -2;
        }
        for (int nDigit = 0; nDigit <= 9; ++nDigit) {
            if (nColour == StandardPictures::ColourOf(Picture::Digit0 + nDigit)) {
                return nDigit;
            }
        }
        return nColour == 0 ? -1 : -2;
    }

    CTestStage m_stage{StandardPictures::Make};
    CCountdown m_countdown;
};

TEST_F(CountdownTest, CountsThreeTwoOneAtFortyOneMillisecondFrames) {
    struct Span {
        int nFirst;
        int nLast;
        int nShown;
    };
    const Span spans[] = {{1, 25, 3}, {26, 50, 2}, {51, 75, 1}};
    CSound& sound = m_stage.GetSound();
    EXPECT_FALSE(sound.IsPlaying(SoundSlot::Tick));

    for (const Span& span : spans) {
        for (int nFrame = span.nFirst; nFrame <= span.nLast; ++nFrame) {
            bool bOver = true;
            EXPECT_EQ(Frame(41, bOver), span.nShown) << "frame " << nFrame;
            EXPECT_FALSE(bOver) << "frame " << nFrame;
            if (nFrame == 1) {
                EXPECT_TRUE(sound.IsPlaying(SoundSlot::Tick)) << "the first frame ticks";
            }
        }
    }
    bool bOver = false;
    EXPECT_EQ(Frame(41, bOver), -1) << "frame 76 draws nothing";
    EXPECT_TRUE(bOver) << "frame 76 ends the countdown";
}

TEST_F(CountdownTest, ALongFrameAdvancesOneStepAndCarriesNothing) {
    bool bOver = true;
    EXPECT_EQ(Frame(41, bOver), 3);
    EXPECT_EQ(Frame(100000, bOver), 2);
    EXPECT_FALSE(bOver);
    // The step time was set to a full second, not reduced by the overshoot.
    EXPECT_EQ(Frame(999, bOver), 2);
    EXPECT_EQ(Frame(1, bOver), 1);
    EXPECT_FALSE(bOver);
}

TEST_F(CountdownTest, ResetStartsAgainFromThree) {
    bool bOver = false;
    for (int i = 0; i < 4; ++i) {
        Frame(5000, bOver);
    }
    ASSERT_TRUE(bOver);
    m_countdown.Reset();
    EXPECT_EQ(Frame(0, bOver), 3);
    EXPECT_FALSE(bOver);
}

} // namespace
