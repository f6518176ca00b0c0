/*
 * Renders noise in blocks of several sizes and compares its statistics with those of a triangular
 * distribution, then checks how it scales and how it is mixed into audio.
 */
#include "externals/GenericAudio/QLMNoise.h"

#include "tests/support/Signals.h"

#include <gtest/gtest.h>

#include <numeric>

namespace qlm::test {
namespace {

constexpr uint32_t kMaxFrames = 256;

template <typename T>
QLMAudioBuffer<T> render(QLMNoise<T>& generator, uint32_t length, uint32_t blockSize) {
    QLMAudioBuffer<T> all(2, length), block(2, blockSize);
    inBlocks(length, blockSize, [&](size_t offset, uint32_t frames) {
        // With `false` the noise replaces what the block holds, so the block needs no clearing
        // between calls.
        generator.process(block, frames, false);
        all.fillAtTap(block, frames, offset);
    });
    return all;
}

// The seed is the system's, so every bound lies more than six standard deviations out.
TEST(QLMNoise, IsWhiteTriangularAndDifferentInEachChannel) {
    constexpr uint32_t kLength = 1 << 17;
    for (const uint32_t blockSize : {1u, 100u, kMaxFrames}) {
        QLMNoise<float> generator(kMaxFrames);
        const auto all = render(generator, kLength, blockSize);
        const auto left = all.channel(0, kLength), right = all.channel(1, kLength);

        EXPECT_LE(peak(left), 0.001f);
        EXPECT_NEAR(mean(left), 0, 1e-5);
        // A triangular density that reaches from -a to a has the variance a * a / 6.
        EXPECT_NEAR(rms(left), 0.001 / std::sqrt(6), 1e-5);
        // Beyond half the peak lie two tails with 1/8 of the area each, which leaves 0.75 inside.
        const auto inner = std::ranges::count_if(left, [](float x) { return std::abs(x) < 0.0005; });
        EXPECT_NEAR(double(inner) / kLength, 0.75, 0.01);

        // The right channel, then the left one sample and one block later; a block that repeated
        // itself would correlate at 1. The standard deviation here is about 0.0028, so 0.02 is
        // some seven of them.
        for (const auto other : {right, left.subspan(1), left.subspan(blockSize)}) {
            const double product = std::inner_product(other.begin(), other.end(), left.begin(), 0.0);
            EXPECT_NEAR(product / kLength / (rms(left) * rms(left)), 0, 0.02) << blockSize;
        }
    }
}

TEST(QLMNoise, ScalesWithPeakAndGain) {
    constexpr double kStep = 1.0 / 32768;
    QLMNoise<double> generator(kMaxFrames);
    generator.setPeak(kStep);
    generator.setGain(0.8);
    // The gain caps the peak at 0.8 steps, and so many samples come close to the cap; 0.76 to 0.80
    // passes.
    EXPECT_NEAR(render(generator, 50000, kMaxFrames).peak(50000) / kStep, 0.78, 0.02);
}

TEST(QLMNoise, AddsToAudioAndWhenDisabledAddsNothing) {
    QLMNoise<double> generator(kMaxFrames);
    auto samples = sine<double>(kMaxFrames, 1, 50);
    QLMAudioBuffer<double> block(1);
    block.setChannel(0, samples.data());

    generator.process(block, kMaxFrames, true);
    // Accepts 0.0005 to 0.001, so the noise must be present yet stay within its default peak.
    EXPECT_NEAR(largestDifference(samples, sine<double>(kMaxFrames, 1, 50)), 0.00075, 0.00025);

    const auto before = samples;
    generator.setDisabled(true);
    generator.process(block, kMaxFrames, true);
    EXPECT_EQ(samples, before);
    generator.process(block, kMaxFrames, false);
    EXPECT_EQ(peak(samples), 0);
}

} // namespace
} // namespace qlm::test
