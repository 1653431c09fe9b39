/*
 * Checks what the background and the start screen draw on a test stage with standard pictures. It
 * also checks whether each of them presents the frame. The background must honour the scroll
 * offset and wrap, while the start picture must fill the view unscrolled.
 */
#include "game/Background.h"
#include "game/StartScreen.h"

#include "present/PictureIndex.h"
#include "support/StandardPictures.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace {

class BackgroundTest : public ::testing::Test {
protected:
    CTestStage m_stage{StandardPictures::Make};
};

TEST_F(BackgroundTest, ScrolledBackgroundWrapsIntoTheLeftAndTop) {
    CBackground background;
    ASSERT_TRUE(background.Init(&m_stage.GetDisplay()));
    m_stage.GetDisplay().Clear();
    // With offset (100, 50), the background's pixel (0, 0) lands at screen (100, 50). Whatever
    // passes the right or bottom edge wraps to the left or top, so screen (0, 0) shows background
    // (540, 430), that is 640 - 100 and 480 - 50.
    m_stage.GetDisplay().SetScrollOffset(100, 50);
    const int nPresents = m_stage.GetViewPort().GetPresentCount();
    background.Draw();

    // Screen point -> the background's own pixel that must be shown there.
    struct Case {
        int sx;
        int sy;
        int px;
        int py;
    };
    const Case cases[] = {
        {100, 50, 0, 0},     {99, 49, 639, 479},  {0, 0, 540, 430},   {639, 479, 539, 429},
        {419, 50, 319, 0},   {420, 50, 320, 0},   {100, 289, 0, 239}, {100, 290, 0, 240},
        {639, 49, 539, 479}, {99, 479, 639, 429},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_stage.PixelAt(c.sx, c.sy), StandardPictures::BackgroundColourAt(c.px, c.py))
            << "screen (" << c.sx << ", " << c.sy << ")";
    }
    // Drawing the background must not present the frame.
    EXPECT_EQ(m_stage.GetViewPort().GetPresentCount(), nPresents);
}

TEST_F(BackgroundTest, StartScreenCoversTheViewAndIsShownAtOnce) {
    CStartScreen startScreen;
    ASSERT_TRUE(startScreen.Init(&m_stage.GetDisplay()));
    m_stage.GetDisplay().Clear();
    m_stage.GetDisplay().SetScrollOffset(100, 50); // the start picture does not scroll
    const int nPresents = m_stage.GetViewPort().GetPresentCount();
    startScreen.Draw();

    const uint32_t nStart = StandardPictures::ColourOf(Picture::StartScreen);
    // The four corners and the centre all show the start picture's colour.
    for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {320, 240}}) {
        EXPECT_EQ(m_stage.PixelAt(x, y), nStart) << "(" << x << ", " << y << ")";
    }
    // Unlike the background, the start screen presents exactly once.
    EXPECT_EQ(m_stage.GetViewPort().GetPresentCount(), nPresents + 1);
}

} // namespace
