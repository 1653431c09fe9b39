/*
 * Tests the mouse acceleration table, the way it scales movement, and how a playfield offset wraps
 * on each axis.
 */
#include "game/Aim.h"
#include "game/AppSettings.h"

#include <gtest/gtest.h>

namespace {

// Stores the step and lets ApplyMouseAccel fill in the level and thresholds from it.
AppSettings SettingsAtStep(int nStep) {
    AppSettings settings;
    settings.m_nMouseAccel = nStep;
    ApplyMouseAccel(settings);
    return settings;
}

// The stored step is clamped to 0..6 before its row is copied. For example, 99 takes row 6 (level
// 2, thresholds 4 and 6), and -3 takes row 0.
TEST(MouseAccelTest, StepsCopyTheirRowAndOutOfRangeStepsClamp) {
    struct Case {
        int nStored, nStep, nLevel, nThreshold1, nThreshold2;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0}, {1, 1, 1, 10, 0}, {2, 2, 1, 7, 0},  {3, 3, 1, 4, 0},  {4, 4, 2, 4, 12},
        {5, 5, 2, 4, 9}, {6, 6, 2, 4, 6},  {99, 6, 2, 4, 6}, {-3, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const AppSettings settings = SettingsAtStep(c.nStored);
        EXPECT_EQ(settings.m_nMouseAccel, c.nStep) << c.nStored;
        EXPECT_EQ(settings.m_nAccelLevel, c.nLevel) << c.nStored;
        EXPECT_EQ(settings.m_nAccelThreshold1, c.nThreshold1) << c.nStored;
        EXPECT_EQ(settings.m_nAccelThreshold2, c.nThreshold2) << c.nStored;
    }
}

// Movement whose size is above the first threshold doubles, and above the second it doubles again,
// with the sign kept. At step 6 (thresholds 4 and 6), 4 stays 4, 5 gives 10, 8 gives 32 and -7
// gives -28.
TEST(MouseAccelTest, MovementIsDoubledPastEachThreshold) {
    struct Case {
        int nStep, d, nMoved;
    };
    const Case cases[] = {
        {0, 8, 8}, {0, -40, -40}, {2, 8, 16},  {2, 7, 7},   {2, -8, -16}, {6, 8, 32},  {6, 5, 10},
        {6, 4, 4}, {6, -7, -28},  {4, 12, 24}, {4, 13, 52}, {1, 10, 10},  {1, 11, 22},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccelerateMovement(c.d, SettingsAtStep(c.nStep)), c.nMoved)
            << "step " << c.nStep << " movement " << c.d;
}

// Each axis is brought into 0..639 and 0..479 by one period. For example, -20 becomes 620 and 500
// becomes 20.
TEST(WrapTest, EachAxisWrapsByOnePeriod) {
    struct Case {
        Point in, out;
    };
    const Case cases[] = {
        {{650, 10}, {10, 10}},    {{-1, -1}, {639, 479}}, {{640, 480}, {0, 0}},
        {{639, 479}, {639, 479}}, {{0, 0}, {0, 0}},       {{-20, 500}, {620, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapPlayfieldOffset(c.in), c.out) << c.in.x << "," << c.in.y;
}

} // namespace
