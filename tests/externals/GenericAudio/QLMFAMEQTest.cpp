#include "externals/GenericAudio/QLMFAMEQ.h"
#include "platform/system/BackgroundQueue.h"

#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

constexpr double kRate = 48000;
constexpr uint32_t kBlock = 240;
constexpr uint32_t kFirLength = 1024;
constexpr size_t kFade = 2400;

/// From -6 dB in the bass to +6 dB in the treble.
double tiltDb(double frequency) {
    return 6 - 12 / (1 + std::pow(frequency / 2000, 2));
}

std::vector<double> tilt() {
    std::vector<double> curve(kFirLength / 2);
    for (size_t k = 0; k < curve.size(); ++k)
        curve[k] = tiltDb((double(k) + 0.5) * kRate / kFirLength);
    return curve;
}

std::vector<double> level(double gain) {
    return std::vector(kFirLength / 2, toDb(gain));
}

class QLMFAMEQTest : public testing::Test {
protected:
    QLMFAMEQTest() { mEq.init(kBlock, kRate, 2, kFirLength); }

    /// Sends the signal through the second of two channels; the first carries other sound. As in a render,
    /// the designs asked for in a block are done before the next.
    std::vector<float> run(std::vector<float> signal, size_t blockSize = kBlock) {
        auto other = noise(signal.size(), 1, 9);
        QLMAudioBuffer<float> block(2);
        inBlocks(signal.size(), blockSize, [&](size_t offset, uint32_t frames) {
            block.setChannel(0, &other[offset]);
            block.setChannel(1, &signal[offset]);
            mEq.performFir(block, frames);
            sys::waitForBackgroundTasks();
        });
        return signal;
    }

    QLMFAMEQ<float> mEq;
};

TEST_F(QLMFAMEQTest, HasTheCurveAskedForAndNoLatency) {
    mEq.calcCurveWithKnownFreqs(tilt(), true);
    const auto response = run(impulse(kFirLength));
    for (const double frequency : {30, 500, 2000, 7000, 20000})
        EXPECT_NEAR(responseDbAt(response, frequency, kRate), tiltDb(frequency), 0.01) << frequency;
    EXPECT_EQ(response[0], peak(response));
    EXPECT_EQ(response.back(), 0) << "the tail is trimmed";
}

TEST_F(QLMFAMEQTest, ConvolvesAcrossBlocksOfAnySizeUntilReset) {
    mEq.init(kBlock, kRate, 2, kFirLength, 0);
    mEq.calcCurveWithKnownFreqs(noise<double>(kFirLength / 2, 3), true);
    const auto taps = run(impulse(kFirLength));
    const auto input = noise(4000);
    std::vector<double> expected(input.size());
    for (size_t i = 0; i < input.size(); ++i)
        for (size_t m = 0; m <= std::min(i, taps.size() - 1); ++m)
            expected[i] += double(taps[m]) * input[i - m];

    for (const size_t blockSize : {1, 37, 240}) {
        mEq.reset();
        EXPECT_LT(largestDifference(run(input, blockSize), expected), 1e-5) << blockSize;
    }
}

TEST_F(QLMFAMEQTest, AllButFlatCurvesPassAudioBitForBit) {
    mEq.calcCurveWithKnownFreqs(std::vector(kFirLength / 2, 0.99 / (kFirLength / 2)));
    EXPECT_EQ(run(noise(2 * kFade)), noise(2 * kFade));

    mEq.setCenteredIdentity(true);
    mEq.calcCurveWithKnownFreqs(level(1));
    mEq.reset();
    EXPECT_EQ(run(impulse(kFirLength)), impulse(kFirLength, kFirLength / 2));
}

TEST_F(QLMFAMEQTest, CrossfadesToACurveThatHasHeardThePast) {
    const auto tone = sine(2 * kFade, 100, kRate, 1, 1);
    mEq.calcCurveWithKnownFreqs(tilt(), true);
    run(tone);
    const auto tilted = run(tone);

    mEq.calcCurveWithKnownFreqs(level(1), true);
    mEq.calcCurveWithKnownFreqs(tilt());
    const auto out = run(tone);
    // The design is done during the first block, and the crossfade starts with the second.
    const auto error = [&](size_t i) {
        const double t = std::clamp((double(i) + 1 - kBlock) / kFade, 0.0, 1.0);
        return out[i] - std::lerp(double(tone[i]), double(tilted[i]), t * t * (3 - 2 * t));
    };
    EXPECT_LT(largestOf(out.size(), error), 1e-6);
}

TEST_F(QLMFAMEQTest, OfTheCurvesThatArriveDuringACrossfadeTheLastIsHeardAfterIt) {
    mEq.calcCurveWithKnownFreqs(level(2));
    run(std::vector(kFade / 2, 1.0f));
    mEq.calcCurveWithKnownFreqs(level(10));
    mEq.calcCurveWithKnownFreqs(level(0.5), true);
    mEq.setCrossfadeTime(10);

    const auto out = run(std::vector(kFade, 1.0f));
    // The waiting curve is designed in the block after the first crossfade, and heard from the next.
    const size_t secondFade = kFade / 2 + 2 * kBlock;
    EXPECT_NEAR(peak(out), 2, 1e-6);
    EXPECT_NEAR(out[secondFade - 1], 2, 1e-6);
    EXPECT_NEAR(out[secondFade + 239], 1.25, 1e-6);
    EXPECT_NEAR(out.back(), 0.5, 1e-6);
}

TEST_F(QLMFAMEQTest, FiltersAChannelOfDoubles) {
    mEq.init(kBlock, kRate, 1, kFirLength);
    mEq.calcCurveWithKnownFreqs(level(2), true);
    auto samples = noise<double>(kBlock);
    mEq.performFir(samples);
    EXPECT_LT(largestDifference(samples, noise<double>(kBlock, 2)), 1e-6);
}

/// Makes its curves as a level, on whichever thread the equaliser asks.
class LevelMaker final : public QLMCurveMaker {
public:
    void setGain(double gain) { mWanted = gain; }
    void keepSettings() override { mKept = mWanted; }
    void makeCurve(std::span<double> curveDb) override { std::ranges::fill(curveDb, toDb(mKept)); }

private:
    double mWanted = 1, mKept = 1;
};

/// As a host plays, with no wait for the queue: curves given whole and curves made there, while blocks go on.
using QLMFAMEQThreads = QLMFAMEQTest;

TEST_F(QLMFAMEQThreads, DesignWhileItFiltersAndTheLastCurveIsHeard) {
    LevelMaker maker;
    const auto ones = std::vector(kBlock, 1.0f);
    for (int step = 1; step <= 60; ++step) {
        if (step % 3 == 0) {
            maker.setGain(0.25 * (step % 7 + 1));
            mEq.requestCurve(maker);
        } else if (step % 3 == 1 && !mEq.isCrossfading()) {
            mEq.calcCurveWithKnownFreqs(level(0.1 * step));
        }
        auto samples = ones;
        QLMAudioBuffer<float> block(2);
        block.setChannel(0, samples.data());
        block.setChannel(1, samples.data());
        mEq.performFir(block, kBlock);
        ASSERT_LT(peak(samples), 10) << "at step " << step;
    }
    maker.setGain(3);
    mEq.requestCurve(maker);
    EXPECT_NEAR(run(std::vector(4 * kFade, 1.0f)).back(), 3, 1e-5) << "the last curve asked for";
}

using QLMFAMEQDeathTest = QLMFAMEQTest;

TEST_F(QLMFAMEQDeathTest, RefusesACurveOfAnotherLength) {
    EXPECT_DEATH(mEq.calcCurveWithKnownFreqs(std::vector(kFirLength, 0.0)), "length == mFIRLengthHalf");
}

} // namespace
} // namespace qlm::test
