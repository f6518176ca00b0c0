/*
 * Checks the panner and the mid-side encoder with constant input, so that each output sample shows
 * directly which gain or mode applied at that moment. A block lasts 200 ms, longer than either
 * transition, so one block holds a whole change from start to end.
 */
#include "externals/GenericAudio/QLMMidSide.h"
#include "externals/GenericAudio/QLMPanner.h"

#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

using namespace test;

constexpr double kRate = 48000;
constexpr uint32_t kFrames = 9600;

QLMAudioBuffer<double> steady(double left, double right) {
    QLMAudioBuffer<double> block(2, kFrames);
    std::ranges::fill(block.channel(0, kFrames), left);
    std::ranges::fill(block.channel(1, kFrames), right);
    return block;
}

QLMAudioBuffer<double> gainsOf(QLMPanner<double>& panner) {
    // With ones on both channels, the output samples are the gains themselves.
    auto block = steady(1, 1);
    panner.process(block, kFrames);
    return block;
}

TEST(QLMPanner, FollowsItsLaws) {
    const struct {
        QLMPanLaw law;
        double position, left, right;
    } cases[] = {
        {{}, 0, 1, 1},
        {{}, 1, 0, fromDb(3)},
        {{.exponent = 2, .makeUpGain = 1}, -1.0 / 3, 0.75, 0.25},
        {{.balance = true}, 0.5, 0.25, 1},
        {{.balance = true}, -0.25, 1, 0.5625},
    };
    QLMPanner<double> panner(kFrames, kRate);
    for (const auto& [law, position, left, right] : cases) {
        panner.setLaw(law);
        panner.setPosition(position);
        // These two blocks are thrown away so that the glide from the previous case is over before
        // the gains are read.
        for (int block = 0; block < 2; ++block)
            gainsOf(panner);
        const auto gains = gainsOf(panner);
        EXPECT_NEAR(gains.data(0)[0], left, 1e-9) << position;
        EXPECT_NEAR(gains.data(1)[0], right, 1e-9) << position;
    }
}

TEST(QLMPanner, GlidesFromTheCentreToASideIn150Milliseconds) {
    QLMPanner<double> panner(kFrames, kRate);
    panner.setLaw({.balance = true});
    panner.setPosition(0);
    panner.setPosition(1);
    const auto gains = gainsOf(panner);
    // 150 ms are 7200 samples, so sample 3599 is halfway, at position 0.5, where the left gain is
    // 0.5² = 0.25. The curve is steepest at its start, about 2 / 7200 = 2.8e-4 per sample, just
    // under the limit below.
    EXPECT_NEAR(gains.data(0)[3599], 0.25, 1e-9);
    EXPECT_EQ(gains.data(0)[7199], 0);
    EXPECT_LT(largestStep(gains.channel(0, kFrames)), 3e-4);
}

TEST(QLMMidSide, EncodesAtOnceAndThenChangesModeThroughSilence) {
    QLMMidSide<double> encoder(kFrames, kRate);
    auto block = steady(1, 0.5);
    encoder.setEncoding(true);
    encoder.encode(block, kFrames);
    // Mid is (1 + 0.5) / 2 and side is (1 - 0.5) / 2.
    EXPECT_EQ(block.data(0)[0], 0.75);
    EXPECT_EQ(block.data(1)[0], 0.25);

    // Encoding wrote over the block, so it needs fresh input.
    block = steady(1, 0.5);
    encoder.setEncoding(false);
    encoder.encode(block, kFrames);
    EXPECT_NEAR(block.data(0)[0], 0.75, 1e-6);
    // The old mode has faded to silence after 2400 samples, or 50 ms, and the new one is fully in
    // after another 50 ms. A direct switch would jump from 0.75 to 1.
    EXPECT_NEAR(block.data(0)[2399], 0, 1e-9);
    EXPECT_EQ(block.data(1)[4799], 0.5);
    EXPECT_LT(largestStep(block.channel(0, kFrames)), 1e-3);
}

} // namespace
} // namespace qlm
