/*
 * Checks a filter that comes in two kinds, chosen by the constructor's flag: a rigid one takes a
 * new design at once and drops its state, a pliable one crossfades to it. The rigid kind serves to
 * compare impulse responses with the analogue prototypes, since no fade colours them. The pliable
 * tests follow the crossfade sample by sample, and what happens to a design that arrives during
 * one. Since the helper filters by reference, consecutive runs form one continuous signal.
 */
#include "externals/GenericAudio/QLMBiquad.h"

#include "tests/externals/GenericAudio/AnaloguePrototypes.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

using namespace analogue;
using enum QLMBiquadType;

constexpr double kRate = 48000;
constexpr uint32_t kBlock = 480;

template <typename T>
std::vector<T> run(QLMBiquad<T>& filter, std::vector<T> signal) {
    inBlocks(signal.size(), kBlock, [&](size_t offset, uint32_t frames) {
        filter.process(std::span(signal).subspan(offset, frames));
    });
    return signal;
}

TEST(QLMBiquad, HasTheResponseOfItsAnaloguePrototype) {
    // Here a fractional order is cut off, 3.9 to 3, and order 20 stops at 8, two for each of the 4
    // sections. An order below zero passes the signal unchanged. For a low-pass the gain is
    // resonance: each 6 dB doubles the Q exactly, so 6 dB turns 1 / sqrt(2) into sqrt(2).
    const struct {
        double frequency, gainDb, slope, order;
        QLMBiquadType type;
        Complex (*prototype)(Complex);
    } cases[] = {
        {1000, 0, 0, 1, kLowPass, [](Complex s) { return butterworth(s, 1); }},
        {350, 0, 0, 3.9, kLowPass, [](Complex s) { return butterworth(s, 3); }},
        {2000, 0, 0, 5, kHighPass, [](Complex s) { return butterworth(1.0 / s, 5); }},
        {2000, 0, 0, 20, kHighPass, [](Complex s) { return butterworth(1.0 / s, 8); }},
        {30000, 0, 0, 2, kLowPass, [](Complex s) { return butterworth(s, 2); }},
        {1000, 6, 0, 2, kLowPass, [](Complex s) { return lowPass(s, std::sqrt(2)); }},
        {1000, 0, 0, -1, kLowPass, [](Complex) { return Complex(1); }},
        {175, -12, 0.5, 0, kLowShelf, [](Complex s) { return shelf(s, -12, 0.5); }},
        {4000, 6, 1, 0, kHighShelf, [](Complex s) { return shelf(1.0 / s, 6, 1); }},
    };
    for (const auto& c : cases) {
        QLMBiquad<float> filter(4, kBlock, kRate, false);
        filter.setCoefFromSpecs(c.frequency, c.gainDb, c.slope, c.order, c.type);
        // The filter holds its corner at 0.99 of half the sample rate, so the 30 kHz case is
        // compared at 23760 Hz.
        const double corner = std::min(c.frequency, 23760.0);
        EXPECT_LT(deviation(run(filter, impulse(9600)), c.prototype, corner, kRate), 1e-6)
            << c.frequency << " Hz, order " << c.order;
    }
}

TEST(QLMBiquad, ResonanceRaisesTheCornerByTheSameAtEveryOrder) {
    for (const double order : {2, 3, 4, 7}) {
        QLMBiquad<double> filter(4, kBlock, kRate, false);
        filter.setCoefFromSpecs(1000, 12, 0, order, kHighPass);
        // A Butterworth of any order has a gain of 1 / sqrt(2) at its corner. 12 dB of resonance
        // multiplies that by 4, giving about 9 dB.
        EXPECT_NEAR(responseDbAt(run(filter, impulse<double>(9600)), 1000, kRate), toDb(4 / std::sqrt(2)),
                    1e-6);
    }
}

TEST(QLMBiquad, OnlyANewDesignOrClearingEndsARigidFiltersTail) {
    QLMBiquad<float> filter(2, kBlock, kRate, false);
    const std::vector<float> silence(10);
    // Without a design the filter passes audio bit for bit. The noise is the same at each call, so
    // it can be compared with itself.
    EXPECT_EQ(run(filter, noise(1000)), noise(1000));

    EXPECT_TRUE(filter.setCoefFromSpecs(100, 0, 0, 2, kLowPass));
    // The new design dropped the past, so silence stays silence.
    EXPECT_EQ(run(filter, silence), silence);
    run(filter, noise(1000));
    // Asking for the design already in use reports no change and keeps the state, so the tail of
    // the noise rings on.
    EXPECT_FALSE(filter.setCoefFromSpecs(100, 0, 0, 2, kLowPass));
    EXPECT_NE(run(filter, silence), silence);
    filter.clear();
    EXPECT_EQ(run(filter, silence), silence);
}

TEST(QLMBiquad, APliableFilterCrossfadesAndALaterDesignWaitsItsTurn) {
    // 150 ms, the glide time in force until another is set.
    constexpr size_t kGlide = 7200;
    QLMBiquad<double> filter(1, kBlock, kRate, true);
    filter.setSection(0, 0, {.b0 = 3});
    auto out = run(filter, std::vector(kBlock, 1.0));
    // This arrives one block into the first crossfade and must wait. The shorter glide time
    // applies to it alone, not to the crossfade under way.
    filter.setSection(0, 0, {.b0 = -1});
    filter.setGlideTime(50);
    std::ranges::copy(run(filter, std::vector(2 * kGlide, 1.0)), std::back_inserter(out));

    // Half way from the untouched signal, 1, to 3.
    EXPECT_NEAR(out[kGlide / 2 - 1], 2, 1e-12);
    // The second crossfade starts one block after the first has ended, so the output still rests
    // at 3 here. Its 2400 samples pass the middle of 3 and -1 at the 1200th.
    EXPECT_EQ(out[kGlide + kBlock - 1], 3);
    EXPECT_NEAR(out[kGlide + kBlock + 1199], 1, 1e-12);
    EXPECT_EQ(out.back(), -1);
    // A smooth step is at its steepest 1.5 times as steep as a straight line, here from 3 to -1 in
    // 2400 samples.
    EXPECT_LT(largestStep(out), 4 * 1.5 / 2400);
}

TEST(QLMBiquad, TheIncomingFilterStartsFromTheOldOnesState) {
    QLMBiquad<double> filter(1, kBlock, kRate, true);
    filter.setCoefFromSpecs(80, 0, 0, 2, kLowPass);
    // Long enough for the output to settle at 1, the low-pass's gain for a constant.
    run(filter, std::vector(24000, 1.0));
    filter.setCoefFromSpecs(20, 0, 0, 2, kLowPass);
    // Starting from empty state, the 20 Hz filter would have to climb from 0 and the mix would dip
    // during the crossfade.
    EXPECT_LT(largestDifference(run(filter, std::vector(9600, 1.0)), std::vector(9600, 1.0)), 1e-8);
}

TEST(QLMBiquad, EachChannelOfABankSoundsLikeAFilterOfItsOwn) {
    constexpr uint32_t kChannels = 3, kFrames = 9600;
    QLMBiquad<float> bank(2, kBlock, kRate, true, kChannels);
    bank.setCoefFromSpecs(500, 0, 0, 3, kHighPass);
    QLMAudioBuffer<float> block(kChannels, kFrames);
    // Different noise in each channel exposes state shared between channels.
    for (uint32_t ch = 0; ch < kChannels; ++ch)
        std::ranges::copy(noise(kFrames, 1, ch), block.data(ch));
    inBlocks(kFrames, kBlock, [&](size_t offset, uint32_t frames) { bank.process(block, frames, offset); });

    for (uint32_t ch = 0; ch < kChannels; ++ch) {
        // The single filter gets the same design and the same blocks, so its crossfade from the
        // untouched signal runs alongside the bank's.
        QLMBiquad<float> single(2, kBlock, kRate, true);
        single.setCoefFromSpecs(500, 0, 0, 3, kHighPass);
        EXPECT_LT(largestDifference(block.channel(ch, kFrames), run(single, noise(kFrames, 1, ch))), 1e-6);
    }
}

} // namespace
} // namespace qlm::test
