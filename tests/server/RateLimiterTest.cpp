#include <gtest/gtest.h>

#include "server/RateLimiter.h"

namespace {

TEST(RateLimiter, AllowsTheBurstThenOneTokenPerShare) {
    CRateLimiter limiter(10);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(limiter.Allow("10.0.0.1", 1000)) << i;
    EXPECT_FALSE(limiter.Allow("10.0.0.1", 1000));
    // Another address has its own allowance.
    EXPECT_TRUE(limiter.Allow("10.0.0.2", 1000));
    // One token comes back every 6 seconds.
    EXPECT_FALSE(limiter.Allow("10.0.0.1", 6999));
    EXPECT_TRUE(limiter.Allow("10.0.0.1", 7000));
    EXPECT_FALSE(limiter.Allow("10.0.0.1", 7000));
    // A long pause refills to the allowance, not beyond it.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(limiter.Allow("10.0.0.1", 10'000'000)) << i;
    EXPECT_FALSE(limiter.Allow("10.0.0.1", 10'000'000));
}

TEST(RateLimiter, ClockGoingBackNeitherRefillsNorCrashes) {
    CRateLimiter limiter(2);
    EXPECT_TRUE(limiter.Allow("a", 50'000));
    EXPECT_TRUE(limiter.Allow("a", 50'000));
    EXPECT_FALSE(limiter.Allow("a", 10'000));
    EXPECT_FALSE(limiter.Allow("a", 50'000));
}

TEST(RateLimiter, ZeroMeansNoLimit) {
    CRateLimiter limiter(0);
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(limiter.Allow("a", 0));
    EXPECT_EQ(limiter.TrackedAddresses(), 0u);
}

TEST(RateLimiter, ForgetsAddressesWhoseBucketRefilled) {
    CRateLimiter limiter(10);
    for (int i = 0; i < 500; ++i)
        limiter.Allow("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256), 1000);
    EXPECT_EQ(limiter.TrackedAddresses(), 500u);
    for (int i = 0; i < 10; ++i)
        limiter.Allow("late", 31'000);
    // Only half a minute has passed: nobody has refilled or been swept.
    EXPECT_EQ(limiter.TrackedAddresses(), 501u);
    // A minute on, the first 500 are full again and forgotten; "late" has
    // refilled only half its bucket and is kept.
    limiter.Allow("later", 62'000);
    EXPECT_EQ(limiter.TrackedAddresses(), 2u);
    int nAllowed = 0;
    for (int i = 0; i < 10; ++i)
        nAllowed += limiter.Allow("late", 62'000) ? 1 : 0;
    EXPECT_EQ(nAllowed, 5);
}

} // namespace
