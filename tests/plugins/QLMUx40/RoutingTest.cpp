/*
 * Checks the mid/side processor's sound against plain arithmetic. Where gains do not change over
 * time, the output is a 2x2 matrix of the input, so kMatrices pairs settings with the matrix they
 * should give, and errorAgainst renders noise and returns the greatest deviation. The table is
 * used twice: on fresh rigs, where the first sample must already be right, and on running ones,
 * where the change must be smooth as well. Separate tests cover the meter slots and random
 * automation.
 */
#include "plugins/QLMUx40/src/QLMUx40DSP.h"
#include "tests/plugins/QLMUx40/MidSideRig.h"
#include "tests/support/RealTimeGuard.h"

namespace qlm::test {
namespace {

// The channels get different noise; with equal ones, an error in ll could be cancelled by an
// opposite one in lr.
Channels stereoNoise(size_t frames) {
    return {noise(frames, 0.4, 1), noise(frames, 0.4, 2)};
}

/// What each output takes of the left and of the right input.
struct Matrix {
    double ll, lr, rl, rr;
};

// Mid is (L + R) / 2 and side is (L - R) / 2; left is their sum and right their difference. Gains
// of 1 and 1 give the identity, and 1 and 0 give 0.5 in all four places.
Matrix withGains(double mid, double side) {
    return {(mid + side) / 2, (mid - side) / 2, (mid - side) / 2, (mid + side) / 2};
}

/// Positions run from -1 to 1, under a sine/cosine law that is 1 in the centre and exactly +3 dB at an end.
Matrix withPans(double mid, double side) {
    // The exponent, 3 / 3.0103, turns the cosine's -3.0103 dB at the centre into exactly -3, which
    // the factor in front lifts to 0 dB. At -1 the cosine is 1 and the +3 dB remain. The right
    // output's gain is that of the mirrored position.
    const auto left = [](double position) {
        return fromDb(3) * std::pow(std::cos((position + 1) * kTwoPi / 8), 3 / toDb(std::sqrt(2)));
    };
    return {(left(mid) + left(side)) / 2, (left(mid) - left(side)) / 2, (left(-mid) - left(-side)) / 2,
            (left(-mid) + left(-side)) / 2};
}

double errorAgainst(const Matrix& m, MidSideRig& rig) {
    const Channels in = stereoNoise(4096);
    const Channels out = rig.render(in);
    return std::max(largestOf(4096, [&](size_t i) { return out[0][i] - m.ll * in[0][i] - m.lr * in[1][i]; }),
                    largestOf(4096, [&](size_t i) { return out[1][i] - m.rl * in[0][i] - m.rr * in[1][i]; }));
}

// A gain of -96 dB counts as silence, not as a factor of 0.000016. A soloed channel ignores its
// pan, and two solos silence both outputs. In width mode 5, values above 100 lower the mid instead
// of raising the side: 180 leaves (200 - 180) / 100 = 0.2.
const std::vector<std::pair<Settings, Matrix>> kMatrices{
    {{}, {1, 0, 0, 1}},
    {{{"Mid Gain", -6}, {"Side Gain", 4.5}}, withGains(fromDb(-6), fromDb(4.5))},
    {{{"Mid Gain", -96}}, withGains(0, 1)},
    {{{"Side Gain", -96}}, withGains(1, 0)},
    {{{"Mid Mute", 1}}, withGains(0, 1)},
    {{{"Side Mute", 1}}, withGains(1, 0)},
    {{{"Mid Solo", 1}, {"Mid Pan", 70}}, withGains(1, 0)},
    {{{"Side Solo", 1}, {"Side Pan", 70}}, {0.5, -0.5, 0.5, -0.5}},
    {{{"Mid Solo", 1}, {"Side Solo", 1}}, {0, 0, 0, 0}},
    {{{"Stereo Width", 0}}, withGains(1, 0)},
    {{{"Stereo Width", 50}}, withGains(1, std::sqrt(0.5))},
    {{{"Stereo Width", 200}}, withGains(1, fromDb(6))},
    {{{"Stereo Width Mode", 5}, {"Stereo Width", 30}}, withGains(1, 0.3)},
    {{{"Stereo Width Mode", 5}, {"Stereo Width", 180}}, withGains(0.2, 1)},
    {{{"Stereo Width Mode", 3}}, {1, 0, 0, 1}},
    {{{"Mono Below Listen", 1}}, {0, 0, 0, 0}},
    {{{"Input Mode", 1}}, {1, 1, 1, -1}},
    {{{"Output Mode", 1}}, {0.5, 0.5, 0.5, -0.5}},
    {{{"Flip L/R", 1}}, {0, 1, 1, 0}},
    {{{"Mid Pan", -20}, {"Side Pan", 30}}, withPans(-0.2, 0.3)},
    {{{"Mid Pan", -20}, {"Side Pan", 30}, {"Advanced Pan Link", 1}}, withPans(-0.2, -0.2)},
    {{{"Master On/Off", 0}, {"Side Gain", 12}}, {1, 0, 0, 1}},
};

TEST(MidSideRouting, EverySettingIsItsMatrixFromTheFirstSample) {
    for (const auto& [settings, matrix] : kMatrices) {
        // The settings are in place before anything is rendered, so a ramp from the defaults would
        // show up as an error.
        MidSideRig rig(settings);
        EXPECT_LT(errorAgainst(matrix, rig), 1e-6) << testing::PrintToString(settings);
        EXPECT_EQ(rig.latency(), 0U);
    }
}

TEST(MidSideRouting, EverySettingIsReachedAndLeftWithoutAClick) {
    // A constant input has no steps of its own. Mid is 0.15 and side 0.35, so a change to either
    // path can be heard.
    const Channels steady{std::vector<float>(kSecond, 0.5), std::vector<float>(kSecond, -0.2F)};
    for (const auto& [settings, matrix] : kMatrices) {
        SCOPED_TRACE(testing::PrintToString(settings));
        MidSideRig rig;
        Settings defaults = settings;
        // Keeps the names but takes the values of the fresh rig, which gives the way back.
        for (auto& [name, value] : defaults)
            value = rig.get(name);

        for (const auto& [next, expected] : {std::pair{settings, matrix}, {defaults, withGains(1, 1)}}) {
            const Channels before = rig.render(steady);
            rig.apply(next);
            Channels out = rig.render(steady);
            for (const size_t ch : {0, 1}) {
                // The last sample before the change goes in front, so a jump at the border between
                // the two renders counts too.
                out[ch].insert(out[ch].begin(), before[ch].back());
                EXPECT_LT(largestStep(out[ch]), 1e-3);
            }
            EXPECT_LT(errorAgainst(expected, rig), 1e-6);
        }
    }
}

TEST(MidSideMeters, CarryThePeaksAndLeftAndRightInEitherOutputMode) {
    const Channels in{std::vector<float>(256, 0.5), std::vector<float>(256, 0.25)};
    for (const double outputMode : {0, 1}) {
        MidSideRig rig({{"Output Mode", outputMode}});
        rig.render(in);
        // Mid is (0.5 + 0.25) / 2 and side (0.5 - 0.25) / 2, whichever form the output takes.
        EXPECT_NEAR(*rig.meterSlot(ux40::kMidPeak), toDb(0.375), 1e-4);
        EXPECT_NEAR(*rig.meterSlot(ux40::kSidePeak), toDb(0.125), 1e-4);
        EXPECT_EQ(*rig.meterSlot(kScopeFrames), 256);
        EXPECT_FLOAT_EQ(rig.meterSlot(kScopeLeft)[255], 0.5);
        EXPECT_FLOAT_EQ(rig.meterSlot(kScopeRight)[255], 0.25);

        rig.renderSilence(kSecond);
        EXPECT_EQ(*rig.meterSlot(ux40::kMidPeak), -96);
        // The count of scope frames stops at 2048 as long as they are not marked as consumed.
        EXPECT_EQ(*rig.meterSlot(kScopeFrames), 2048);

        *rig.meterSlot(kScopeConsumed) = 1;
        // After the mark, counting starts afresh and the mark is cleared. Even half of 8 is 12.04
        // dB, so the meter stands at its top.
        rig.render({std::vector<float>(100, 8)});
        EXPECT_EQ(*rig.meterSlot(ux40::kMidPeak), 12);
        EXPECT_EQ(*rig.meterSlot(kScopeFrames), 100);
        EXPECT_EQ(*rig.meterSlot(kScopeConsumed), 0);
    }
}

TEST(MidSideEngine, StaysBoundedAndRealTimeSafeUnderWildAutomation) {
    for (const double rate : {8000, 48000, 192000}) {
        MidSideRig rig({}, rate);
        std::mt19937 random(1);
        const Channels in = stereoNoise(1024);
        Channels out = in;
        const std::array ins{in[0].data(), in[1].data()};
        const std::array outs{out[0].data(), out[1].data()};

        for (int block = 0; block < 1500; ++block) {
            // Index 0 is left out. The value is one of four: either end of the range, or a third
            // or two thirds along it.
            const auto& row = ux40::kParameters[1 + random() % (ux40::kPidCount - 1)];
            rig.set(row.name, row.valueAt(float(random() % 4) / 3)).renderSilence(1);
            const auto frames = static_cast<uint32_t>(1 + random() % 1024);
            // The silent frame above is rendered outside the guard, so just this call is held to
            // having no violations. It has at most 1024 frames, the size of the buffers.
            ASSERT_EQ(violationsIn([&] { rig.instance().process(ins, outs, frames); }), kNoViolations);
            ASSERT_LT(std::max(peak(out[0]), peak(out[1])), 500) << rate << " Hz, block " << block;
        }
    }
}

} // namespace
} // namespace qlm::test
