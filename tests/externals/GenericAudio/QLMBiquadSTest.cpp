/*
 * Checks a multichannel filter whose settings glide, by comparing its impulse response with the
 * analogue prototypes and by listening for side effects while settings move. The first settings a
 * filter gets apply from its first sample; later ones are glided to, so tests of movement set the
 * filter twice or more. State and glides carry over from one call of the helper to the next on the
 * same filter, which the tests rely on to change settings in mid-signal.
 */
#include "externals/GenericAudio/QLMBiquadS.h"

#include "tests/externals/GenericAudio/AnaloguePrototypes.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

using namespace analogue;
using enum QLMBiquadSType;

constexpr double kRate = 48000;
constexpr uint32_t kBlock = 256;

/// Sends the signal through the second of two channels; the first carries other sound.
std::vector<double> run(QLMBiquadS<double>& filter, std::vector<double> signal) {
    auto other = noise<double>(signal.size());
    QLMAudioBuffer<double> block(2);
    inBlocks(signal.size(), kBlock, [&](size_t offset, uint32_t frames) {
        // The block owns no samples here: its pointers move along with the offset, and the filter
        // overwrites the local copy that is returned.
        block.setChannel(0, &other[offset]);
        block.setChannel(1, &signal[offset]);
        filter.process(block, frames);
    });
    return signal;
}

TEST(QLMBiquadS, HasTheResponseOfItsAnaloguePrototypeFromTheFirstSample) {
    // A fractional order mixes its two neighbours: 2.25 is three quarters of order 2 and one
    // quarter of order 3, and 0.5 is half dry signal, half order 1. Order 20 stops at 16, two for
    // each of the 8 stages. A negative or NaN order, like the zero type, passes the signal
    // unchanged.
    const struct {
        double gainDb, q, order;
        QLMBiquadSType type;
        Complex (*prototype)(Complex);
    } cases[] = {
        {0, 0, 2, kLowPass, [](Complex s) { return butterworth(s, 2); }},
        {0, 0, 2.25, kLowPass, [](Complex s) { return 0.75 * butterworth(s, 2) + 0.25 * butterworth(s, 3); }},
        {0, 0, 3, kLowPass, [](Complex s) { return butterworth(s, 3); }},
        {0, 0, 3.25, kLowPass, [](Complex s) { return 0.75 * butterworth(s, 3) + 0.25 * butterworth(s, 4); }},
        {0, 0, 20, kHighPass, [](Complex s) { return butterworth(1.0 / s, 16); }},
        {0, 0, 0.5, kHighPass, [](Complex s) { return 0.5 + 0.5 * butterworth(1.0 / s, 1); }},
        {0, 0, -1.5, kHighPass, [](Complex) { return Complex(1); }},
        {0, 0, NAN, kHighPass, [](Complex) { return Complex(1); }},
        {9, 2, 2, kPeak, [](Complex s) { return bell(s, 9, 2); }},
        {6, 0.5, 0, kLowShelf, [](Complex s) { return shelf(s, 6, 0.5); }},
        {-6, 1, 0, kHighShelf, [](Complex s) { return shelf(1.0 / s, -6, 1); }},
        {0, 0.35, 0, kLowPassQ, [](Complex s) { return lowPass(s, 0.35); }},
        {6, 1, 2, QLMBiquadSType{}, [](Complex) { return Complex(1); }},
    };
    for (const auto& c : cases) {
        QLMBiquadS<double> filter(8, 2, kBlock, kRate);
        filter.setFromSpecs(1000, c.gainDb, c.q, c.order, c.type);
        // The impulse starts at sample 0, so a glide into the first settings would already spoil
        // the response.
        EXPECT_LT(deviation(run(filter, impulse<double>(4800)), c.prototype, 1000, kRate), 1e-9)
            << "type " << int(c.type) << ", order " << c.order;
    }
}

TEST(QLMBiquadS, TheFrequencyGlidesInOctaves) {
    // The interval at which coefficients are renewed must not alter the course of the glide, so
    // both values meet the same limits.
    for (const uint32_t coefInterval : {0, 7}) {
        QLMBiquadS<double> filter(1, 2, kBlock, kRate);
        filter.setCoefInterval(coefInterval);
        filter.setFromSpecs(100, 0, 0, 2, kLowPass);
        filter.setFromSpecs(10000, 0, 0, 2, kLowPass);
        const auto out = run(filter, sine<double>(24000, 1000, kRate));

        // Half way through the glide the corner passes 1 kHz, the geometric mean.
        const auto glide = size_t(0.5 * kRate * std::log(100) / std::log(20000));
        // The window of 48 samples is one whole period of 1 kHz, so its RMS doesn't depend on
        // phase. The glide takes 11159 samples, and a second-order Butterworth is 3 dB down at its
        // corner.
        EXPECT_NEAR(toDb(rms(std::span(out).subspan(glide / 2 - 24, 48)) * std::sqrt(2)), -3, 0.5);
        // By the last 4800 samples the corner rests at 10 kHz, far enough above the tone to leave
        // it at full level.
        EXPECT_NEAR(levelDbAt(tail(out, 4800), 1000, kRate), 0, 0.01);
    }
}

/// At 0 dB a peak or shelf has nothing to do, and after a while of that it picks up as if it had filtered
/// all along: as one a hair above 0 dB, which does.
TEST(QLMBiquadS, ALevelPeakOrShelfPicksUpWhereItWouldHaveBeen) {
    for (const QLMBiquadSType type : {kPeak, kLowShelf, kHighShelf}) {
        QLMBiquadS<double> skipping(1, 2, kBlock, kRate), running(1, 2, kBlock, kRate);
        skipping.setFromSpecs(2000, 0, 0.7, 2, type);
        running.setFromSpecs(2000, 1e-12, 0.7, 2, type);
        // The 17 extra samples make the last block a short one.
        const auto signal = noise<double>(3 * kBlock + 17, 1, 5);
        const auto before = run(skipping, signal);
        EXPECT_TRUE(std::ranges::equal(tail(before, 2 * kBlock), tail(signal, 2 * kBlock)))
            << "passes unchanged once it has settled";
        // The reference really filters, yet 1e-12 dB is too little to be heard in its output, so
        // both filters have the same past.
        EXPECT_LT(largestDifference(run(running, signal), signal), 1e-9);

        // The sound starts while both glide to 12 dB. Had the skipping filter kept stale or empty
        // state, its output would part from the reference here.
        skipping.setFromSpecs(2000, 12, 0.7, 2, type);
        running.setFromSpecs(2000, 12, 0.7, 2, type);
        const auto rising = sine<double>(4800, 1500, kRate);
        EXPECT_LT(largestDifference(run(skipping, rising), run(running, rising)), 1e-9) << int(type);
    }
}

TEST(QLMBiquadS, TheOrderPassesWholeNumbersWithoutAClick) {
    QLMBiquadS<double> filter(4, 2, kBlock, kRate);
    const auto tone = sine<double>(24000, 100, kRate);
    filter.setFromSpecs(400, 0, 0, 2, kLowPass);
    run(filter, tone);
    // The glide from 2 to 5.5 passes 3, 4 and 5, where further filtering has to come in. The 100
    // Hz tone lies well below the corner and should stay nearly as it is, so a larger step between
    // samples can only be a click.
    filter.setFromSpecs(400, 0, 0, 5.5, kLowPass);
    const auto out = run(filter, tone);
    EXPECT_LT(largestStep(out), 1.05 * largestStep(tone));
    EXPECT_GT(rms(out), 0.97 * rms(tone));

    // After clearing, not even the tail of the tone may remain: silence must give exact zeros.
    filter.clear();
    EXPECT_EQ(peak(run(filter, std::vector(100, 0.0))), 0);
}

TEST(QLMBiquadS, ChangingTheOrderOfADeepHighPassDoesNotThump) {
    QLMBiquadS<double> filter(8, 2, kBlock, kRate);
    const auto tone = sine<double>(48000, 3001, kRate);
    // One filter goes through all three orders, so stages are both added and taken away while it
    // holds the state of a 20 Hz corner. The tone lies far above that corner and passes at about
    // full level, which leaves a thump nothing to hide behind.
    for (const double order : {2, 8, 1}) {
        filter.setFromSpecs(20, 0, 0, order, kHighPass);
        EXPECT_LT(peak(run(filter, tone)), 1.1 * peak(tone)) << "on the way to order " << order;
    }
}

TEST(QLMBiquadS, StaysBoundedWhenRedirectedGlidesOvershoot) {
    // With 2 stages the highest order is 4, the upper edge used below.
    for (const auto type : {kHighPass, kPeak, kLowShelf, kLowPassQ}) {
        QLMBiquadS<double> filter(2, 2, kBlock, kRate);
        filter.setFromSpecs(1000, 12, 4, 4, type);
        // Each glide heads far past the legal range and is called back to its edge at full speed.
        for (const double far : {-8.0, 12.0, -8.0}) {
            filter.setFromSpecs(1000, 12, far, far, type);
            EXPECT_LT(peak(run(filter, noise<double>(9000))), 100);
            // For -8 the edges are a Q of 0.1 and order 0, for 12 they are 4 and 4. The glide is
            // turned back while it still moves, so it may carry past the edge; the output must
            // stay bounded even then.
            filter.setFromSpecs(1000, 12, std::clamp(far, 0.1, 4.0), std::clamp(far, 0.0, 4.0), type);
            EXPECT_LT(peak(run(filter, noise<double>(12000))), 100);
        }
    }
}

TEST(QLMBiquadSDeathTest, RefusesTooManyStagesOrChannels) {
    // Both limits are exclusive: 63 is the largest count either check lets through.
    EXPECT_DEATH(QLMBiquadS<double>(64, 1, kBlock, kRate), "maxStages < 64");
    EXPECT_DEATH(QLMBiquadS<double>(1, 64, kBlock, kRate), "maxCh < 64");
}

} // namespace
} // namespace qlm::test
