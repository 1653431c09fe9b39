/*
 * Exercises CCrosshair on a test stage's display and sound, initialised afresh for each test by
 * the fixture. Each test feeds Update a button state and a view offset per frame, then checks four
 * things: the aim point, that a shot fires only in the frame the button goes down, that a shot
 * plays only the bang, and where Draw puts the picture. Reset returns the aim to the view centre
 * and forgets a held button.
 */
#include "game/Crosshair.h"

#include "present/PictureIndex.h"
#include "support/StandardPictures.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CrosshairTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_crosshair.Init(&m_stage.GetDisplay(), &m_stage.GetSound()));
    }

    CTestStage m_stage{StandardPictures::Make};
    CCrosshair m_crosshair;
};

TEST_F(CrosshairTest, AimsAtThePlayfieldPointUnderTheViewCentre) {
    struct Case {
        Point offset;
        Point aim;
    };
    // The aim is (320 - offset x) wrapped into 0..639 and (240 - offset y) wrapped into 0..479.
    // For offset (639, 479), 320 - 639 = -319, plus 640 gives 321, and 240 - 479 = -239, plus 480
    // gives 241.
    const Case cases[] = {
        {{0, 0}, {320, 240}},   {{320, 240}, {0, 0}},   {{639, 479}, {321, 241}},
        {{321, 0}, {639, 240}}, {{0, 241}, {320, 479}}, {{100, 50}, {220, 190}},
    };
    for (const Case& c : cases) {
        m_crosshair.Update(false, c.offset.x, c.offset.y);
        EXPECT_EQ(m_crosshair.GetPosition(), c.aim)
            << "offset (" << c.offset.x << ", " << c.offset.y << ")";
    }
    m_crosshair.Reset();
    EXPECT_EQ(m_crosshair.GetPosition(), (Point{320, 240}));
}

TEST_F(CrosshairTest, FiresOnlyWhenTheButtonGoesDown) {
    struct Case {
        const char* pszName;
        std::vector<bool> buttons;
        std::vector<bool> shots;
    };
    const Case cases[] = {
        {"held for three frames", {true, true, true}, {true, false, false}},
        {"released and pressed again", {true, false, true}, {true, false, true}},
        {"never pressed", {false, false}, {false, false}},
        {"pressed late", {false, false, true, true}, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        // Resetting between cases keeps a button left down by the previous case from hiding this
        // case's first press.
        m_crosshair.Reset();
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            m_crosshair.Update(c.buttons[i], 0, 0);
            EXPECT_EQ(m_crosshair.ShotFired(), c.shots[i]) << c.pszName << ", frame " << i;
        }
    }
}

TEST_F(CrosshairTest, ButtonHeldIntoANewGameFiresInItsFirstFrame) {
    m_crosshair.Update(true, 0, 0);
    // Reset drops the remembered button, so the still-held button counts as a new press in the
    // next frame.
    m_crosshair.Reset();
    EXPECT_FALSE(m_crosshair.ShotFired());
    m_crosshair.Update(true, 0, 0);
    EXPECT_TRUE(m_crosshair.ShotFired());
}

TEST_F(CrosshairTest, ShotPlaysTheBang) {
    CSound& sound = m_stage.GetSound();
    m_crosshair.Update(false, 0, 0);
    EXPECT_FALSE(sound.IsPlaying(SoundSlot::Bang));
    m_crosshair.Update(true, 0, 0);
    EXPECT_TRUE(sound.IsPlaying(SoundSlot::Bang));
    // The bang is the only slot playing; every other slot below SoundSlot::Count is checked.
    for (int nSlot = 0; nSlot < SoundSlot::Count; ++nSlot) {
        if (nSlot != SoundSlot::Bang) {
            EXPECT_FALSE(sound.IsPlaying(nSlot)) << "slot " << nSlot;
        }
    }
}

TEST_F(CrosshairTest, DrawsThePictureCentredOnTheView) {
    // The fixture crosshair is 33 x 21: halves truncate to 16 and 10.
    const Rect rcAim = m_stage.GetDisplay().GetImageRect(Picture::Aim);
    ASSERT_EQ(rcAim, (Rect{0, 0, 33, 21}));
    m_stage.GetDisplay().Clear();
    m_crosshair.Update(false, 123, 45); // the offset moves the aim point, not the picture
    m_crosshair.Draw();

    const uint32_t nAim = StandardPictures::ColourOf(Picture::Aim);
    struct Probe {
        int x;
        int y;
        bool bInside;
    };
    // Centred on (320, 240), the 33 x 21 picture covers x 304..336 and y 230..250, since 320 - 16
    // = 304 and 304 + 32 = 336. Each probe sits on or just beyond one edge.
    const Probe probes[] = {
        {304, 230, true},  {336, 250, true},  {320, 240, true},  {303, 230, false},
        {304, 229, false}, {337, 250, false}, {336, 251, false},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(m_stage.PixelAt(p.x, p.y) == nAim, p.bInside) << "(" << p.x << ", " << p.y << ")";
    }
}

} // namespace
