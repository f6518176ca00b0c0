/*
 * Checks the sample-rate converter by feeding it sines, an impulse and noise and comparing the
 * output with what theory predicts. One helper sets a converter up, and another pushes a whole
 * signal through it in uneven blocks, so the tests also cover the state carried from block to
 * block. The sine comparisons look at the tail of the output, past the stretch where the filters
 * fill. The last test collects the calls that must be refused.
 */
#include "externals/GenericAudio/QLMSRC.h"

#include "platform/audio/MirroredRing.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

using namespace test;
using enum QLMSRCQuality;
using enum QLMSRCFilterType;

constexpr uint32_t kMaxFrames = 500;

QLMSRC<float> converter(double from, double to, QLMSRCQuality quality = kRealTime,
                        QLMSRCFilterType type = kLinearPhase) {
    QLMSRC<float> src;
    // A failed setup is recorded but does not stop the test, because ASSERT macros cannot be used
    // in a function that returns a value.
    EXPECT_EQ(src.setup(from, kMaxFrames, to, {}, 1, quality, type), 0);
    return src;
}

/// In blocks of uneven length, the longest allowed among them.
std::vector<float> convert(QLMSRC<float>& src, std::vector<float> input) {
    constexpr std::array<size_t, 5> kBlocks{kMaxFrames, 1, 37, kMaxFrames, 2};
    QLMAudioBuffer<float> in(1), out(1, 2 * src.maxOutFrames());
    std::vector<float> output;
    for (size_t offset = 0, block = 0; offset < input.size(); ++block) {
        const auto frames =
            static_cast<uint32_t>(std::min(kBlocks[block % kBlocks.size()], input.size() - offset));
        uint32_t made = 0;
        in.setChannel(0, &input[offset]);
        EXPECT_EQ(src.processSrc(in, frames, out, made), 0);
        EXPECT_LE(made, src.maxOutFrames());
        output.insert(output.end(), out.data(0), out.data(0) + made);
        offset += frames;
    }
    return output;
}

TEST(QLMSRC, TheRoundTripIsADelayOf54AndAQuarterSamples) {
    for (const double frequency : {1000, 19000}) {
        auto up = converter(48000, 192000), down = converter(192000, 48000);
        // Latency counts samples at the output rate, so at 48 kHz the two add up to 108 / 4 + 27 =
        // 54. The extra quarter sample does not fit a whole number, so the expected sine is
        // shifted by 54.25.
        EXPECT_EQ(up.latencyInSamples(), 108);
        EXPECT_EQ(down.latencyInSamples(), 27);

        const auto output = convert(down, convert(up, sine(4000, frequency, 48000)));
        const auto expected = sine(4000, frequency, 48000, 1, -kTwoPi * frequency * 54.25 / 48000);
        ASSERT_EQ(output.size(), expected.size());
        EXPECT_LT(largestDifference(tail(output, 3000), tail(expected, 3000)), 1e-4) << frequency;
    }
}

TEST(QLMSRC, KeepsImagesAndAliasesOut) {
    auto up = converter(48000, 192000), down = converter(192000, 48000);
    const auto raised = convert(up, sine(8000, 15000, 48000));
    // Raising the rate mirrors 15 kHz around multiples of 48 kHz: 48 - 15 = 33, 48 + 15 = 63 and
    // 96 - 15 = 81.
    for (const double image : {33000, 63000, 81000})
        EXPECT_LT(levelDbAt(tail(raised, 24000), image, 192000), -100) << image;
    // 30 kHz lies above the new limit of 24 kHz and would fold down to 18 kHz, so nearly nothing
    // may come out.
    EXPECT_LT(toDb(peak(tail(convert(down, sine(32000, 30000, 192000)), 6000))), -100);
}

TEST(QLMSRC, GivesAnUnbrokenSineAtEveryKindOfRatio) {
    const struct {
        double from, to;
        QLMSRCQuality quality;
        QLMSRCFilterType type;
    } cases[] = {
        {44100, 48000, kRealTime, kLinearPhase}, {48000, 44100, kGood, kLinearPhase},
        {96000, 44100, kBetter, kLinearPhase},   {48000, 48000, kRealTime, kLinearPhase},
        {48000, 96000, kBest, kLinearPhase},     {48000, 96000, kRealTime, kMinimumPhase},
        {96000, 32000, kHigh, kMinimumPhase},
    };
    for (const auto& [from, to, quality, type] : cases) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        auto src = converter(from, to, quality, type);
        const auto output = convert(src, sine(size_t(from * 1.2), 1000, from));
        EXPECT_NEAR(double(output.size()), to * 1.2, 2);

        const auto settled = tail(output, size_t(to));
        // The phase is measured from the output, so no delay has to be known for each case. A slip
        // or a seam between blocks still shows as a difference.
        const auto expected = sine(settled.size(), 1000, to, 1, phaseAt(settled, 1000, to));
        EXPECT_LT(largestDifference(settled, expected), 2e-3);
    }
}

TEST(QLMSRC, MinimumPhaseAnswersAlmostAtOnce) {
    auto src = converter(48000, 192000, kRealTime, kMinimumPhase);
    const auto response = convert(src, impulse(100));
    EXPECT_EQ(src.latencyInSamples(), 0);
    EXPECT_LT(std::ranges::max_element(response) - response.begin(), 30);
}

TEST(QLMSRC, ResetForgetsTheSignal) {
    auto src = converter(44100, 48000);
    const auto first = convert(src, noise(777));
    src.reset();
    // The comparison is exact and relies on noise(777) giving the same samples each time.
    EXPECT_EQ(convert(src, noise(777)), first);
}

TEST(QLMSRC, RefusesWhatItCannotDo) {
    const auto setup = [](double from, double to, std::optional<uint32_t> maxOut = {}) {
        return QLMSRC<float>().setup(from, kMaxFrames, to, maxOut, 1, kRealTime, kLinearPhase);
    };
    EXPECT_EQ(setup(8000, 16000), 0);
    EXPECT_EQ(setup(7999, 16000), 1);
    EXPECT_EQ(setup(768000, 1536001), 1);
    // 500 frames at twice the rate make 1000, yet a limit of exactly 1000 is refused.
    EXPECT_EQ(setup(8000, 16000, 1000), 1);
    {
        // The braces end the simulated failure before the next converter is set up.
        const audio::MirroredRing::ScopedMappingFailure noMemory;
        EXPECT_EQ(setup(8000, 16000), 1);
    }

    auto src = converter(48000, 96000);
    QLMAudioBuffer<float> in(1, kMaxFrames + 1), out(1, 2 * kMaxFrames + 2);
    uint32_t made = 0;
    EXPECT_EQ(src.processSrc(in, kMaxFrames + 1, out, made), 1);
    EXPECT_EQ(made, 0u);
    // A second setup is refused even with the same arguments, and afterwards the converter refuses
    // a single frame too.
    EXPECT_EQ(src.setup(48000, kMaxFrames, 96000, {}, 1, kRealTime, kLinearPhase), 1);
    EXPECT_EQ(src.processSrc(in, 1, out, made), 1);
}

} // namespace
} // namespace qlm
