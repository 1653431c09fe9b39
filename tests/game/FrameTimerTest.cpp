/*
 * Checks CFrameTimer against a clock the test sets by hand. Start takes the current time as the
 * base, and with 25 a frame needs more than 40 ms, matching 1000 / 25. FrameDue reports true once,
 * records the elapsed time and makes that moment the new base. Pause and Resume shift the base by
 * the paused time. With a high-resolution counter the timer reads the counter instead of ticks.
 */
#include "game/FrameTimer.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

namespace {

struct FrameTimerTest : ::testing::Test {
    CFakeClock clock;
    CFrameTimer timer{clock};

    bool DueAt(uint32_t nTicks) {
        clock.SetTicks(nTicks);
        return timer.FrameDue();
    }
};

// Start at 1000 makes 1040 the last tick not due and 1041 the first due one.
TEST_F(FrameTimerTest, FrameIsDueStrictlyAfterThePeriod) {
    clock.SetTicks(1000);
    timer.Start(25);
    EXPECT_FALSE(DueAt(1001));
    EXPECT_FALSE(DueAt(1040));
    EXPECT_TRUE(DueAt(1041));
    EXPECT_EQ(timer.GetElapsed(), 41);
    // The next frame is scheduled from the moment this one was found due.
    EXPECT_FALSE(DueAt(1081));
    EXPECT_TRUE(DueAt(1082));
    EXPECT_EQ(timer.GetElapsed(), 41);
}

// A frame 500 ms late reports all 500, and the next is due 41 ms after it, with no catch-up
// frames.
TEST_F(FrameTimerTest, LateFramesAreNotMadeUp) {
    clock.SetTicks(0);
    timer.Start(25);
    EXPECT_TRUE(DueAt(500));
    EXPECT_EQ(timer.GetElapsed(), 500);
    EXPECT_FALSE(DueAt(540));
    EXPECT_TRUE(DueAt(541));
    EXPECT_EQ(timer.GetElapsed(), 41);
}

TEST_F(FrameTimerTest, PausedTimeIsLeftOut) {
    clock.SetTicks(1000);
    timer.Start(25);
    clock.SetTicks(2000);
    timer.Pause();
    clock.SetTicks(7000);
    timer.Resume();
    // The schedule moved by 5000: due after 6040, and the pause is not counted.
    EXPECT_FALSE(DueAt(6040));
    EXPECT_TRUE(DueAt(6041));
    EXPECT_EQ(timer.GetElapsed(), 41);
}

// The second Pause is ignored. Had it moved the pause moment to 3000, the shift would be 4000 and
// the frame due at 5041.
TEST_F(FrameTimerTest, SecondPauseKeepsTheFirstMoment) {
    clock.SetTicks(1000);
    timer.Start(25);
    clock.SetTicks(2000);
    timer.Pause();
    clock.SetTicks(3000);
    timer.Pause();
    clock.SetTicks(7000);
    timer.Resume();
    EXPECT_FALSE(DueAt(6040));
    EXPECT_TRUE(DueAt(6041));
}

TEST_F(FrameTimerTest, ResumeWithoutPauseChangesNothing) {
    clock.SetTicks(1000);
    timer.Start(25);
    clock.SetTicks(3000);
    timer.Resume();
    EXPECT_TRUE(DueAt(3000));
    EXPECT_EQ(timer.GetElapsed(), 2000);
}

// The second Start takes 5000 as its base and drops the pause, so Resume at 9000 shifts nothing
// and 4000 ms have passed.
TEST_F(FrameTimerTest, StartClearsAPendingPause) {
    clock.SetTicks(1000);
    timer.Start(25);
    timer.Pause();
    clock.SetTicks(5000);
    timer.Start(25);
    clock.SetTicks(9000);
    timer.Resume();
    EXPECT_TRUE(DueAt(9000));
    EXPECT_EQ(timer.GetElapsed(), 4000);
}

TEST_F(FrameTimerTest, WaitUntilDueWakesJustPastTheSchedule) {
    clock.SetTicks(1000);
    timer.Start(25);
    clock.SetTicks(1010);
    EXPECT_EQ(timer.GetMsUntilDue(), 31);
    clock.SetTicks(1010 + 31);
    EXPECT_TRUE(timer.FrameDue());
    clock.SetTicks(1081);
    EXPECT_EQ(timer.GetMsUntilDue(), 1);
    clock.SetTicks(1200);
    EXPECT_EQ(timer.GetMsUntilDue(), 0);
}

TEST(FrameTimerHighResTest, UsesTheCounterWhenThereIsOne) {
    // The counter runs at 1,000,000 counts a second, so 40,000 counts are 40 ms and not yet
    // enough.
    CFakeClock clock(1'000'000);
    CFrameTimer timer(clock);
    clock.SetCounter(5'000'000);
    timer.Start(25);
    clock.SetCounter(5'040'000);
    EXPECT_FALSE(timer.FrameDue());
    clock.SetCounter(5'040'001);
    EXPECT_TRUE(timer.FrameDue());
    EXPECT_EQ(timer.GetElapsed(), 40);
}

TEST(FrameTimerWaitTest, WaitSleepsUntilTheTimeHasPassed) {
    CFakeClock clock;
    CFrameTimer timer(clock);
    clock.SetTicks(100);
    timer.Start(25);
    timer.Wait(1000);
    EXPECT_GE(clock.GetTicks(), 1100u);
    EXPECT_LT(clock.GetTicks(), 1102u);
    EXPECT_GE(clock.GetSleeps(), 1);
}

} // namespace
