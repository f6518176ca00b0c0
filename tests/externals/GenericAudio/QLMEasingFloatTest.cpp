/*
 * Checks a value that moves to its destination along a smooth step, block by block, and can be
 * applied to audio as a gain or a crossfade. Setting a destination only plans the move; asking for
 * a block of values carries it out, so the tests alternate the two. The time grows with the size
 * of the change but has a minimum. Functions chained to a ramp reshape its values and may draw on
 * a second ramp, which has to be advanced for the same block.
 */
#include "externals/GenericAudio/QLMEasingFloat.h"

#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

constexpr double kRate = 48000;
constexpr uint32_t kMaxFrames = 512;

// The third constructor argument makes this a parameter ramp, whose first destination is taken
// without a glide, so it rests at the value from the first sample.
template <typename T = double>
QLMEasingFloat<T> restingAt(double value) {
    QLMEasingFloat<T> ramp(kMaxFrames, kRate, 100);
    ramp.setDestWithMinPerc(value);
    return ramp;
}

template <typename T>
std::vector<T> run(QLMEasingFloat<T>& ramp, size_t length, size_t blockSize = kMaxFrames) {
    std::vector<T> path;
    inBlocks(length, blockSize, [&](size_t, uint32_t frames) {
        // Each block is copied out before the next call moves the ramp on.
        std::ranges::copy(ramp.vRamp(frames), std::back_inserter(path));
    });
    return path;
}

TEST(QLMEasingFloat, OnlyAParameterRampTakesItsFirstValueAtOnce) {
    auto parameter = restingAt(0.7);
    EXPECT_EQ(run(parameter, 1000), std::vector(1000, 0.7));

    // Without that argument the ramp sets out from 0: after 2400 of 4800 samples it is half way.
    QLMEasingFloat<double> plain(kMaxFrames, kRate);
    plain.setDestWithMinPerc(1);
    EXPECT_NEAR(run(plain, 2400).back(), 0.5, 1e-12);
}

TEST(QLMEasingFloat, FollowsTheSmoothStepForATimeInProportionToTheChange) {
    const struct {
        double change;
        size_t samples;
    } cases[] = {{1, 4800}, {-0.5, 2400}, {0.1, 1200}, {2, 9600}};

    for (const auto [change, samples] : cases) {
        for (const size_t blockSize : {1, 100, 512}) {
            auto ramp = restingAt<float>(0.25);
            ramp.setDestWithMinPerc(0.25 + change);
            EXPECT_EQ(ramp.remainingSamples(), double(samples));

            // The 700 samples beyond the end show that the value stays put after arriving.
            const auto path = run(ramp, samples + 700, blockSize);
            const double error = largestOf(path.size(), [&, change = change, samples = samples](size_t i) {
                // The first sample is already one step along, so the last one of the ramp, at
                // samples - 1, has t = 1 and must hit the destination exactly.
                const double t = std::min(double(i + 1) / double(samples), 1.0);
                return path[i] - (0.25 + change * (3 * t * t - 2 * t * t * t));
            });
            EXPECT_LT(error, 1e-6);
            EXPECT_EQ(path[samples - 1], float(0.25 + change));
            EXPECT_EQ(ramp.current(), 0.25 + change);
        }
    }
}

TEST(QLMEasingFloat, ReportsRampingThroughTheBlockInWhichItArrives) {
    auto ramp = restingAt(0);
    ramp.clearDestChanged();
    // In proportion, so small a change would take about 5 samples, so the given minimum decides.
    ramp.setDestWithMin(0.001, 99);
    EXPECT_TRUE(ramp.destChanged());
    EXPECT_EQ(ramp.remainingSamples(), 100);

    // The ramp arrives at sample 100 of 128. The values of this block still differ, so a caller
    // that took it for constant would skip the movement; only the next block may count as resting.
    ramp.vRamp(128);
    EXPECT_TRUE(ramp.isRamping());
    EXPECT_FALSE(ramp.operand().isConstant());
    EXPECT_EQ(run(ramp, 128), std::vector(128, 0.001));
    EXPECT_TRUE(ramp.restsAt(0.001));
    EXPECT_TRUE(ramp.operand().isConstant());
}

TEST(QLMEasingFloat, TurnsRoundWithoutACornerAndStopsWhereItIsTold) {
    for (const size_t blockSize : {1, 480}) {
        auto ramp = restingAt(0);
        ramp.setDestWithMinPerc(1);
        // Half way through, the ramp is at its fastest, where an abrupt turn would show most. 2400
        // is a whole number of blocks for both sizes.
        const auto before = run(ramp, 2400, blockSize);
        ramp.setDestWithMinPerc(0);
        const auto after = run(ramp, 100, blockSize);
        // The first step after the turn must go on in the old direction at nearly the old speed.
        EXPECT_NEAR((after[0] - before[2399]) / (before[2399] - before[2398]), 1, 0.01);

        // Aiming at the present value leaves no distance to cover, and it also stops the motion at
        // once.
        ramp.setDestWithMinPerc(ramp.current());
        EXPECT_EQ(run(ramp, 600), std::vector(600, after.back()));
    }
}

TEST(QLMEasingFloat, LimitsHoldAnOvershootBack) {
    for (const bool limited : {false, true}) {
        auto ramp = restingAt(0);
        if (limited)
            ramp.setLimits(0, 1);
        ramp.setDestWithMinPerc(2);
        // Without limits the ramp is at about 0.97 after 4700 of its 9600 samples and close to
        // full speed, so when called back to 1 it runs past before it returns.
        run(ramp, 4700);
        ramp.setDestWithMinPerc(1);
        EXPECT_EQ(peak(run(ramp, 2000)) > 1.01, !limited);
        EXPECT_TRUE(ramp.restsAt(1));
    }
}

TEST(QLMEasingFloat, ChainedFunctionsApplyInOrderWhetherOrNotAnythingMoves) {
    using enum QLMRampFunction;
    const struct {
        QLMRampFunction function;
        double (*formula)(double gain, double partner);
    } cases[] = {{kMultiply, [](double g, double p) { return g * p; }},
                 {kDivide, [](double g, double p) { return g / p; }},
                 {kPower, [](double g, double p) { return std::pow(g, p); }},
                 {kExponential, [](double g, double) { return std::exp(g); }}};

    for (const auto& c : cases) {
        auto partner = restingAt<float>(2);
        auto ramp = restingAt<float>(-6);
        // The decibels come first, so each formula gets a gain of about 0.501: with a partner of
        // 2, the power gives 0.251.
        ramp.addRampFunction(kDecibelsToGain);
        ramp.addRampFunction(c.function, &partner);

        for (int block = 0; block < 16; ++block) {
            // The partner moves for 4800 samples, a little over 9 blocks, so the 16 blocks cover
            // it at rest, moving and at rest again while the ramp itself stands still.
            if (block == 2)
                partner.setDestWithMinPerc(3);
            // The partner is advanced ahead of the ramp that uses it, so that both work on the
            // same block.
            const auto partnerValues = partner.vRamp(kMaxFrames);
            QLMAudioBuffer<float> audio(1, kMaxFrames);
            // Applied to ones, the gain itself can be read from the audio.
            std::ranges::fill(audio.channel(0, kMaxFrames), 1.0f);
            ramp.vRampMult(audio, kMaxFrames);
            const auto error = [&](size_t i) {
                return audio.data(0)[i] - c.formula(fromDb(-6), partnerValues[i]);
            };
            EXPECT_LT(largestOf(kMaxFrames, error), 1e-6);
        }
    }
}

TEST(QLMEasingFloat, CrossfadesFromTheSecondBlockToTheFirst) {
    auto ramp = restingAt(0);
    // Makes a change of 1 last 4 samples.
    ramp.setRampTime(1000 * 4 / kRate);
    ramp.setDestWithMinPerc(1);
    QLMAudioBuffer<double> a(2, 5), b(2, 5);
    std::ranges::fill(a.channel(1, 5), 32.0);
    std::ranges::fill(b.channel(1, 5), -32.0);
    // The result goes into the second input. The smooth step gives 0.15625, 0.5, 0.84375 and 1, so
    // the first sample is -32 + 64 * 0.15625 = -22.
    ramp.vRampCrossfade(a, b, b, 5);
    EXPECT_EQ(std::vector(b.data(1), b.data(1) + 5), (std::vector<double>{-22, 0, 22, 32, 32}));
}

TEST(QLMEasingFloatDeathTest, AFunctionOfTwoRampsNeedsItsPartner) {
    auto ramp = restingAt(1);
    // Adding the function without a partner is accepted; the check comes when values are asked
    // for, even from a ramp at rest.
    ramp.addRampFunction(QLMRampFunction::kMultiply);
    EXPECT_DEATH(ramp.vRamp(1), "mFunc\\[i\\] != NULL");
}

} // namespace
} // namespace qlm::test
