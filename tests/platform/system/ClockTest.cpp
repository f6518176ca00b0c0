/*
 * Checks that a manual clock moves monotonic and absolute time together, and that time does not
 * fall back once it is gone.
 */
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

namespace qlm::sys {
namespace {

TEST(Clock, AManualClockDrivesBothClocksAndLeavesThemAhead) {
    uint64_t last = 0;
    {
        ManualClock clock;
        const uint64_t ticks = monotonicTicks();
        const double seconds = absoluteSeconds();
        clock.advance(3600.25);
        // This target already lies in the past, so it must change nothing.
        clock.advanceTo(ticks);
        last = monotonicTicks();
        EXPECT_EQ(last - ticks, 3'600'250'000'000u);
        EXPECT_NEAR(absoluteSeconds() - seconds, 3600.25, 1e-6);
    }
    EXPECT_GE(monotonicTicks(), last);
}

} // namespace
} // namespace qlm::sys
