/*
 * Feeds levels and elapsed seconds to the meter and checks its exponential rise and fall, its
 * returned flag, and that values which are not finite leave its level usable.
 */
#include "externals/Native-UI/window/QLMSlewMeter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qlm {
namespace {

TEST(QLMSlewMeter, RisesFastFallsSlowlyAndHoldsAClip) {
    QLMSlewMeter meter(0);
    EXPECT_FALSE(meter.updateMeterWithValue(0, 0.01F));
    // One rise time of 0.01 s covers 1 - 1/e of the way, about 0.632. The fall takes 0.25 s for
    // the same share, leaving 0.233. The flag outlasts the first 0.25 s but not the second.
    EXPECT_TRUE(meter.updateMeterWithValue(1, 0.01F));
    EXPECT_NEAR(meter.slewLevel(), 1 - std::exp(-1), 1e-6);
    EXPECT_TRUE(meter.updateMeterWithValue(0, 0.25F));
    EXPECT_NEAR(meter.slewLevel(), (1 - std::exp(-1)) * std::exp(-1), 1e-6);
    EXPECT_FALSE(meter.updateMeterWithValue(0, 0.25F));
}

TEST(QLMSlewMeter, IsNotStuckByALevelThatIsNotFinite) {
    QLMSlewMeter meter(-20);
    for (const float level : {NAN, INFINITY, -INFINITY})
        meter.updateMeterWithValue(level, 0.01F);
    EXPECT_EQ(meter.slewLevel(), -20);
}

} // namespace
} // namespace qlm
