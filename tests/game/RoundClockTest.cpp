#include "game/RoundClock.h"

#include "present/PictureIndex.h"
#include "support/StandardPictures.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The fixture scale is 200 x 20; drawn whole it covers x 10..209, y 450..469.
constexpr int ScaleTop = 450;

class RoundClockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_clock.Init(&m_stage.GetDisplay(), &m_stage.GetSound())); }

    struct Run {
        std::vector<int> quarterFrames; // 1-based frames in which a quarter ended
        int nEndFrame = 0;              // the frame that reported the end; 0 if none
    };

    // Runs the frames until the clock reports the end (or the list runs out).
    Run RunFrames(const std::vector<int>& elapsed) {
        Run run;
        for (size_t i = 0; i < elapsed.size(); ++i) {
            const bool bOver = m_clock.Update(elapsed[i]);
            if (m_clock.QuarterEnded()) {
                run.quarterFrames.push_back(static_cast<int>(i) + 1);
            }
            if (bOver) {
                run.nEndFrame = static_cast<int>(i) + 1;
                break;
            }
        }
        return run;
    }

    CTestStage m_stage{StandardPictures::Make};
    CRoundClock m_clock;
};

std::vector<int> Frames(std::vector<int> first, int nCount, int nElapsed) {
    first.insert(first.end(), static_cast<size_t>(nCount), nElapsed);
    return first;
}

TEST_F(RoundClockTest, QuartersAndTheEndFallInTheRightFrames) {
    struct Case {
        const char* pszName;
        std::vector<int> elapsed;
        std::vector<int> quarterFrames;
        int nEndFrame;
    };
    const Case cases[] = {
        {"steady 40 ms", Frames({}, 2000, 40), {375, 750, 1125, 1500}, 1500},
        // One quarter for a 16-second stall; the overshoot makes the next
        // quarter end 14 seconds (350 frames) later.
        {"16-second stall first", Frames({16000}, 2000, 40), {1, 351, 726, 1101}, 1101},
        {"steady 41 ms", Frames({}, 2000, 41), {366, 732, 1098, 1464}, 1464},
    };
    for (const Case& c : cases) {
        m_clock.Reset();
        const Run run = RunFrames(c.elapsed);
        EXPECT_EQ(run.quarterFrames, c.quarterFrames) << c.pszName;
        EXPECT_EQ(run.nEndFrame, c.nEndFrame) << c.pszName;
    }
}

TEST_F(RoundClockTest, QuarterEndPlaysTheTimeSound) {
    CSound& sound = m_stage.GetSound();
    RunFrames(Frames({}, 374, 40));
    EXPECT_FALSE(sound.IsPlaying(SoundSlot::Time));
    RunFrames({40});
    EXPECT_TRUE(m_clock.QuarterEnded());
    EXPECT_TRUE(sound.IsPlaying(SoundSlot::Time));
}

TEST_F(RoundClockTest, ScaleShowsTheTimeLeftBeforeTheFrame) {
    struct Case {
        const char* pszName;
        int nFramesBefore; // 40-ms frames run first
        int nElapsed;      // the frame looked at
        bool bOver;
        int nBar; // columns of the scale shown, from its right-hand end
    };
    const Case cases[] = {
        {"first frame", 0, 40, false, 200},      {"half the time left", 750, 40, false, 100},
        {"a quarter left", 1125, 40, false, 50}, {"game over in this frame", 750, 30000, true, 0},
        {"last frame", 1499, 40, true, 0},
    };
    for (const Case& c : cases) {
        m_clock.Reset();
        RunFrames(Frames({}, c.nFramesBefore, 40));
        m_stage.GetDisplay().Clear();
        EXPECT_EQ(m_clock.Update(c.nElapsed), c.bOver) << c.pszName;

        // Screen column x shows the scale's column x - 10 where it is drawn.
        const int nLeft = 210 - c.nBar;
        for (const int x : {9, nLeft - 1, nLeft, 209, 210}) {
            for (const int y : {ScaleTop - 1, ScaleTop, ScaleTop + 19, ScaleTop + 20}) {
                const bool bInside = x >= nLeft && x < 210 && y >= ScaleTop && y < ScaleTop + 20;
                const uint32_t nExpected =
                    bInside ? StandardPictures::TimeScaleColourAt(x - 10) : 0;
                EXPECT_EQ(m_stage.PixelAt(x, y), nExpected)
                    << c.pszName << ", (" << x << ", " << y << ")";
            }
        }
    }
}

} // namespace
