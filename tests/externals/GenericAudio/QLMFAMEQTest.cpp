#include "externals/GenericAudio/QLMFAMEQ.h"
#include "platform/system/BackgroundQueue.h"

#include "tests/support/Signals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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
    mEq.calcCurveWithKnownFreqs(level(1), true);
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
    mEq.calcCurveWithKnownFreqs(level(0.5));
    mEq.setCrossfadeTime(10);

    const auto out = run(std::vector(kFade, 1.0f));
    // The first curve fades in from the second block on. The waiting curve is designed in the block after
    // that crossfade, and heard from the next.
    const size_t secondFade = kFade / 2 + 3 * kBlock;
    EXPECT_NEAR(peak(out), 2, 1e-6);
    EXPECT_NEAR(out[secondFade - 1], 2, 1e-6);
    EXPECT_NEAR(out[secondFade + 239], 1.25, 1e-6);
    EXPECT_NEAR(out.back(), 0.5, 1e-6);
}

TEST_F(QLMFAMEQTest, CrossfadesBetweenPartitionedKernelsAsTheMixOfTheirOutputs) {
    // Untrimmed, the kernels are as long as the filter, which applies them in parts.
    mEq.init(kBlock, kRate, 2, kFirLength, 0);
    const auto curveA = noise<double>(kFirLength / 2, 3), curveB = noise<double>(kFirLength / 2, 4);
    const auto tapsOf = [&](const std::vector<double>& curve) {
        mEq.calcCurveWithKnownFreqs(curve, true);
        mEq.reset();
        return run(impulse(kFirLength));
    };
    const auto tapsA = tapsOf(curveA), tapsB = tapsOf(curveB);

    mEq.calcCurveWithKnownFreqs(curveA, true);
    mEq.reset();
    mEq.calcCurveWithKnownFreqs(curveB);
    const auto input = noise(kBlock + kFade + kBlock, 1, 5);
    const auto out = run(input);
    const auto error = [&](size_t i) {
        double a = 0, b = 0;
        for (size_t m = 0; m <= std::min<size_t>(i, kFirLength - 1); ++m) {
            a += double(tapsA[m]) * input[i - m];
            b += double(tapsB[m]) * input[i - m];
        }
        const double t = std::clamp((double(i) + 1 - kBlock) / kFade, 0.0, 1.0);
        return out[i] - std::lerp(a, b, t * t * (3 - 2 * t));
    };
    EXPECT_LT(largestOf(out.size(), error), 2e-5);
}

/// As when a host block is filtered in parts: a flat curve taken after the first part of a block needs no
/// design, and fades in from the start of the next, whatever curve came before it.
TEST_F(QLMFAMEQTest, AFlatCurveTakenWithinABlockFadesInFromTheNext) {
    mEq.init(kBlock, kRate, 1, kFirLength);
    mEq.setCrossfadeTime(1);
    // Ones through a part of a block; the block ends once the queue is done, as in a render.
    const auto part = [&](size_t frames, bool startsBlock, bool endsBlock) {
        std::vector<double> samples(frames, 1.0);
        mEq.performFir(samples, startsBlock);
        if (endsBlock)
            sys::waitForBackgroundTasks();
        return samples;
    };
    mEq.calcCurveWithKnownFreqs(level(2));
    part(kBlock, true, true);
    EXPECT_NEAR(part(kBlock, true, true).back(), 2, 1e-6);

    part(100, true, false);
    mEq.calcCurveWithKnownFreqs(level(1));
    const auto rest = part(kBlock - 100, false, true);
    EXPECT_NEAR(largestOf(rest.size(), [&](size_t i) { return rest[i] - 2; }), 0, 1e-6);
    const auto next = part(kBlock, true, true);
    EXPECT_GT(next.front(), 1.9);
    constexpr size_t kFadeFrames = 48;
    EXPECT_NEAR(largestOf(kBlock - kFadeFrames, [&](size_t i) { return next[kFadeFrames + i] - 1; }), 0,
                1e-6);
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

/// Notes each thread that it makes a curve on, and fails when told to.
class WatchedMaker final : public QLMCurveMaker {
public:
    explicit WatchedMaker(double gain) : mGain(gain) {}
    void setGain(double gain) { mGain = gain; }
    void failOnce() { mFails = true; }
    void keepSettings() override { mKept = mGain; }
    void makeCurve(std::span<double> curveDb) override {
        mThreads.push_back(std::this_thread::get_id());
        if (std::exchange(mFails, false))
            throw std::runtime_error("no curve");
        std::ranges::fill(curveDb, toDb(mKept));
    }
    [[nodiscard]] bool madeOn(std::thread::id thread) const {
        return std::ranges::count(mThreads, thread) > 0;
    }

private:
    double mGain, mKept = 1;
    bool mFails = false;
    std::vector<std::thread::id> mThreads;
};

TEST_F(QLMFAMEQTest, NoCurveIsDesignedOnTheThreadThatFiltersEvenAfterInitOrReset) {
    WatchedMaker maker(2);
    mEq.requestCurve(maker);
    auto out = run(std::vector(2 * kBlock + kFade, 1.0f));
    EXPECT_EQ(std::vector(out.begin(), out.begin() + kBlock), std::vector(kBlock, 1.0f)) << "flat at first";
    EXPECT_NEAR(out[kBlock + kFade / 2 - 1], 1.5, 1e-6) << "halfway through the fade from the second block";
    EXPECT_NEAR(out.back(), 2, 1e-6);

    // As while a host bypasses: the settings change, the past is forgotten, the curve in use stays.
    maker.setGain(0.5);
    mEq.requestCurve(maker);
    mEq.reset();
    out = run(std::vector(2 * kBlock + kFade, 1.0f));
    EXPECT_NEAR(largestOf(kBlock, [&](size_t i) { return out[i] - 2.0; }), 0, 1e-6);
    EXPECT_NEAR(out[kBlock + kFade / 2 - 1], 1.25, 1e-6);
    EXPECT_NEAR(out.back(), 0.5, 1e-6);
    EXPECT_FALSE(maker.madeOn(std::this_thread::get_id()));
}

TEST_F(QLMFAMEQTest, AFailedDesignLeavesTheCurveInUseAndTheNextChangeIsHeard) {
    mEq.calcCurveWithKnownFreqs(level(2), true);
    WatchedMaker maker(4);
    maker.failOnce();
    mEq.requestCurve(maker);
    auto out = run(std::vector(2 * kFade, 1.0f));
    EXPECT_NEAR(largestOf(out.size(), [&](size_t i) { return out[i] - 2.0; }), 0, 1e-6);
    EXPECT_FALSE(mEq.isCrossfading()) << "the equaliser takes curves again";

    mEq.requestCurve(maker);
    EXPECT_NEAR(run(std::vector(2 * kFade, 1.0f)).back(), 4, 1e-6);
}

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

TEST_F(QLMFAMEQThreads, AnImmediateCurveIsInUseAtOnceWhileTheQueueDesigns) {
    // Holds the queue in the middle of a design until told to go on.
    class SlowMaker final : public QLMCurveMaker {
    public:
        void keepSettings() override {}
        void makeCurve(std::span<double> curveDb) override {
            started.test_and_set();
            started.notify_all();
            goOn.wait(false);
            std::ranges::fill(curveDb, toDb(10));
        }
        std::atomic_flag started, goOn;
    } slow;

    // Blocks that do not wait for the queue, which is busy.
    const auto play = [&] {
        auto samples = std::vector(kBlock, 1.0f);
        QLMAudioBuffer<float> block(2);
        block.setChannel(0, samples.data());
        block.setChannel(1, samples.data());
        mEq.performFir(block, kBlock);
        return samples;
    };
    mEq.requestCurve(slow);
    play();
    slow.started.wait(false);

    mEq.calcCurveWithKnownFreqs(level(3), true);
    const auto now = play();
    EXPECT_NEAR(now.front(), 3, 1e-6);
    EXPECT_NEAR(now.back(), 3, 1e-6);

    slow.goOn.test_and_set();
    slow.goOn.notify_all();
    sys::waitForBackgroundTasks();
    const auto later = run(std::vector(2 * kFade, 1.0f));
    EXPECT_NEAR(peak(later), 3, 1e-6) << "the design that was on the queue is let go";
}

using QLMFAMEQDeathTest = QLMFAMEQTest;

TEST_F(QLMFAMEQDeathTest, RefusesACurveOfAnotherLength) {
    EXPECT_DEATH(mEq.calcCurveWithKnownFreqs(std::vector(kFirLength, 0.0)), "length == mFIRLengthHalf");
}

} // namespace
} // namespace qlm::test
