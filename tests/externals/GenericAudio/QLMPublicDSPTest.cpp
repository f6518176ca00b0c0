/*
 * Runs the engine around a small DSP whose output can be predicted exactly, a gain after a delay
 * of seven samples, and compares what comes out with that prediction. The DSP reports through its
 * meters what the engine has passed to it, and a static counter tells how many instances exist.
 * The fixture feeds the engine in place and repeats the HQ setting before each block. It normally
 * lets background tasks finish after each block, which makes the block at which a switch happens
 * predictable; the threading test at the end gives that up on purpose.
 */
#include "externals/GenericAudio/QLMPublicDSP.h"

#include "platform/audio/MirroredRing.h"
#include "platform/system/Log.h"
#include "tests/support/RealTimeGuard.h"
#include "tests/support/Signals.h"
#include "tests/support/TestClock.h"

#include <gmock/gmock.h>

#include <thread>

namespace qlm {
namespace {

using namespace test;
using namespace rows;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using Signal = std::vector<float>;

constexpr double kRate = 48000;
constexpr uint32_t kBlock = 240; // 5 ms
constexpr uint32_t kDelay = 7;
// At 48 kHz the HQ path adds 54 samples to the delay of the probe itself.
constexpr uint32_t kHQDelay = kDelay + 54;

enum Pid { kPower, kGain, kWidth, kHQ };

constexpr std::array kTable{
    toggle("Power", kOn),
    tenths("Gain", -2, 2, 0.5F, ""),
    percent("Width", 0, 100, 0).stereoOnly(),
    toggle("HQ", kOff),
};

/// A gain and a delay. Its meters tell what the engine has done to it.
class Probe final : public QLMAbstractDSP {
public:
    enum Slot : uint32_t { kOversampling, kGainChanges, kBeat, kSlotCount };
    // Atomic because instances are also built on the background queue, while the tests read the
    // count on their own thread.
    static inline std::atomic<int> sLiving = 0;
    /// Makes `init` fail as an allocation would.
    static inline std::atomic<bool> sOutOfMemory = false;

    Probe() : QLMAbstractDSP(kTable, kSlotCount) { ++sLiving; }
    ~Probe() override { --sLiving; }

    void init(uint32_t maxFrames, double rate, uint32_t numChIn, uint32_t numChOut,
              uint32_t oversampling) override {
        if (sOutOfMemory)
            throw std::bad_alloc();
        QLMAbstractDSP::init(maxFrames, rate, numChIn, numChOut, oversampling);
        // Counted in oversampled samples, so that the delay stays at seven host samples: at a
        // factor of 4 it is 28.
        mLatency = kDelay * oversampling;
        // The line must hold a whole block besides the delay, or the oldest samples of a full
        // block would be overwritten before they are read.
        mLine.emplace(numChOut, maxFrames + mLatency, true);
        mMeteringResult.setValue(kOversampling, float(rate / mHostSampleRate));
    }

    void process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                 const AudioTimeStamp*) override {
        mLine->fillAndTap(in, frames, true);
        for (uint32_t ch = 0; ch < mNumChOut; ++ch)
            vec::multiply(out.channel(ch, frames), mLine->delayed(ch, frames, mLatency),
                          mParams.value(kGain));
        // Adds one for each slice in which the gain is marked as changed, so the meter is a
        // running count and not a flag.
        mMeteringResult.setValue(kGainChanges, mMeteringResult.value(kGainChanges) + mParams.changed(kGain));
        mMeteringResult.setValue(kBeat, float(mBeat));
    }

    void reset() override { mLine->clear(); }

private:
    std::optional<QLMCircularBuffer<float>> mLine;
};

// Puts silence in front and drops as much from the end, so the result is as long as the input and
// lines up with what the engine returns for it.
Signal delayed(Signal signal, size_t samples, float gain) {
    signal.insert(signal.begin(), samples, 0);
    signal.resize(signal.size() - samples);
    for (float& sample : signal)
        sample *= gain;
    return signal;
}

class QLMPublicDSPTest : public testing::Test {
protected:
    void start(std::optional<int> hqPid = {}, uint32_t numChIn = 1, uint32_t numChOut = 1,
               double rate = kRate) {
        // Replaces the engine of an earlier call, so a test may start several in turn. Without
        // `hqPid` no parameter is named as the HQ switch.
        mEngine.emplace(QLMEngineDescription{kTable, makeDSP<Probe>, hqPid});
        mEngine->init(kBlock, rate, numChIn, numChOut);
        mEngine->setPropertyCallback(noteLatency, this);
    }

    /// Mono and in place, as one call, with nothing allocated or locked.
    Signal process(Signal signal) {
        // Input and output are the same buffer. The signal may be longer than `kBlock`; the engine
        // then has to slice it.
        AudioBufferList list{1, {{{1, signal.data()}}}};
        EXPECT_EQ(violationsIn([&] { mEngine->process(list, list, uint32_t(signal.size())); }),
                  kNoViolations);
        return signal;
    }

    /// Blocks of ones, each after the HQ setting as a host repeats it.
    Signal play(int blocks, bool hq) {
        Signal output;
        for (int i = 0; i < blocks; ++i) {
            EXPECT_EQ(violationsIn([&] { mEngine->setParameter(kHQ, hq); }), kNoViolations);
            std::ranges::copy(process(Signal(kBlock, 1)), std::back_inserter(output));
            // A build that this block has set off is finished before the next block, so tests can
            // count blocks to a switch.
            if (mBackgroundKeepsUp)
                sys::waitForBackgroundTasks();
        }
        return output;
    }

    float meter(Probe::Slot slot) { return mEngine->getMeteringResult().value(slot); }

    static int32_t noteLatency(void* self, uint32_t property) {
        auto& test = *static_cast<QLMPublicDSPTest*>(self);
        // Reads the latency inside the callback, so the test records what a host would see at the
        // moment it is told.
        if (property == kQLMPropertyLatency)
            test.mReportedLatency = test.mEngine->getLatencyInSamps();
        return 0;
    }

    std::optional<QLMPublicDSP> mEngine;
    uint32_t mReportedLatency = 0;
    bool mBackgroundKeepsUp = true;
};

TEST_F(QLMPublicDSPTest, MarksAParameterInTheFirstBlockAndWhenItsLegalValueChanges) {
    start();
    const auto changesAfter = [&](float gain) {
        mEngine->setParameter(kGain, gain);
        process(Signal(1));
        return meter(Probe::kGainChanges);
    };
    // The first block counts as a change although 0.5 is the default. After that 0.52 is rounded
    // to 0.5 and changes nothing, and 9 is limited to 2, which counts once.
    EXPECT_EQ(changesAfter(0.5F), 1);
    EXPECT_EQ(changesAfter(0.52F), 1);
    EXPECT_EQ(changesAfter(9), 2);
    EXPECT_EQ(changesAfter(9), 2);
    EXPECT_EQ(mEngine->getParameter(kGain), 2);

    mEngine->setParameter(kWidth, 30);
    EXPECT_EQ(mEngine->getParameter(kWidth), 0) << "held at 0 in mono";
}

TEST_F(QLMPublicDSPTest, TakesABlockOfAnyLength) {
    start();
    mEngine->setBeatAndTempo(8, 120);
    // An empty block does not reach the probe's count, so the mark of the first block is still to
    // come.
    process({});
    EXPECT_EQ(meter(Probe::kGainChanges), 0);

    // One call of 24001 samples makes 100 full slices and one of a single sample. The last starts
    // after 24000 samples, or 0.5 s, which is one beat at 120 BPM: 8 becomes 9.
    const auto input = noise(100 * kBlock + 1);
    EXPECT_EQ(process(input), delayed(input, kDelay, 0.5F));
    EXPECT_EQ(meter(Probe::kBeat), 9) << "the last slice starts half a second in";
}

TEST_F(QLMPublicDSPTest, TakesWildSamplesAsSilenceOnBothPaths) {
    for (const float power : {1.0F, 0.0F}) {
        start();
        mEngine->setParameter(kGain, 1);
        mEngine->setParameter(kPower, power);
        EXPECT_THAT(process({NAN, INFINITY, -2e10F, 1e10F, 0.25F}), Each(0));
        // The seven delayed samples come out from the eighth on, so this block opens with two
        // zeros left over, then NaN, infinity and -2e10 as zeros. A magnitude of 1e10 is still let
        // through.
        EXPECT_THAT(process(Signal(kDelay)), ElementsAre(0, 0, 0, 0, 0, 1e10F, 0.25F));
    }
}

TEST_F(QLMPublicDSPTest, SplitsInterleavedInputAndSpreadsMonoOverTheDryPath) {
    Signal input(2 * (kDelay + 1)), left(kDelay + 1), right(kDelay + 1);
    input[0] = 2;
    input[1] = 6;
    AudioBufferList out{2, {{{1, left.data()}, {1, right.data()}}}};

    start({}, 2, 2);
    mEngine->process({1, {{{2, input.data()}}}}, out, kDelay + 1);
    // The first frame, 2 and 6, arrives seven frames later at the default gain of 0.5. The dry
    // path below has no gain, so 2 stays 2.
    EXPECT_EQ(std::pair(left.back(), right.back()), std::pair(1.0F, 3.0F));

    start({}, 1, 2);
    mEngine->setParameter(kPower, 0);
    mEngine->process({1, {{{1, input.data()}}}}, out, kDelay + 1);
    EXPECT_EQ(std::pair(left.back(), right.back()), std::pair(2.0F, 2.0F));
}

TEST_F(QLMPublicDSPTest, ThePowerSwitchCrossfadesIn50MillisecondsToADryPathThatIsInTime) {
    start();
    // One block of silence first, so that the power goes off during playback and has to be faded.
    process(Signal(kBlock));
    mEngine->setParameter(kPower, 0);
    const auto input = noise(4000);
    auto expected = delayed(input, kDelay, 1);
    for (size_t i = 0; i < 2400; ++i) {
        const double t = (i + 1.0) / 2400;
        // The gain runs from the wet 0.5 to the dry 1 along a smoothstep; halfway, at t = 0.5, it
        // is 0.75.
        expected[i] *= float(0.5 + 0.5 * t * t * (3 - 2 * t));
    }
    EXPECT_LT(largestDifference(process(input), expected), 1e-6);
}

TEST_F(QLMPublicDSPTest, AfterFiveSecondsOffItWakesOneBlockLate) {
    TestClock clock;
    for (const auto& [seconds, dryBlocks] : {std::pair(4.9, 0u), std::pair(5.1, 1u)}) {
        start();
        mEngine->setParameter(kPower, 0);
        play(1, false);
        clock.advance(seconds);
        play(1, false);
        mEngine->setParameter(kPower, 1);
        // Sample 1199 is the middle of the 2400-sample crossfade, where dry 1 and wet 0.5 average
        // 0.75. After more than five seconds off, a whole dry block precedes the fade and moves
        // that point by 240 samples.
        EXPECT_NEAR(play(12, false)[dryBlocks * kBlock + 1199], 0.75, 1e-6) << seconds;
    }
}

TEST_F(QLMPublicDSPTest, ResetLeavesNoEchoOnAnyPath) {
    for (const auto& [power, hq] : {std::pair(1, false), std::pair(0, false), std::pair(1, true)}) {
        start(kHQ);
        mEngine->setParameter(kPower, float(power));
        play(1, hq);
        mEngine->reset();
        // Without the reset, the ones just played would come out of the delay at the head of this
        // block.
        EXPECT_THAT(process(Signal(kBlock)), Each(0));
    }
}

TEST_F(QLMPublicDSPTest, HQBeforeTheFirstBlockIsImmediateAndItsLatencyIsTrue) {
    // The factor is 4 at 44.1 and 48 kHz and 2 at the two higher rates.
    for (const auto& [rate, factor] :
         {std::pair(44100, 4), std::pair(48000, 4), std::pair(88200, 2), std::pair(384000, 2)}) {
        SCOPED_TRACE(rate);
        start(kHQ, 1, 1, rate);
        mEngine->setParameter(kGain, 1);
        mEngine->setParameter(kHQ, 1);
        sys::waitForBackgroundTasks();
        EXPECT_EQ(Probe::sLiving, 1);
        EXPECT_EQ(meter(Probe::kOversampling), factor);

        const auto response = process(impulse(kBlock));
        EXPECT_NEAR(responseDbAt(response, 10000, rate), 0, 0.001);
        // The phase at 100 Hz over the angular frequency is the delay in seconds. The frequency is
        // low enough for the phase not to wrap: 61 samples at 48 kHz are about 0.8 radians. The
        // reported latency is a whole number, hence a tolerance of half a sample.
        const double trueDelay = -std::arg(responseAt(response, 100, rate)) / (kTwoPi * 100) * rate;
        EXPECT_NEAR(mReportedLatency, trueDelay, 0.51);
    }
}

TEST_F(QLMPublicDSPTest, HQDuringPlaybackSwitchesInSilenceThereAndBack) {
    start(kHQ);
    mEngine->setParameter(kGain, 1);
    play(1, false);
    for (const bool hq : {true, false, true}) {
        Signal output = play(2, hq);
        EXPECT_EQ(mReportedLatency, hq ? kHQDelay : kDelay) << "the host hears of it before the switch";
        // While the switch is under way there are no meters to read, so a caller has to check for
        // null.
        EXPECT_EQ(mEngine->getMeteringResult().mMeters, nullptr);

        std::ranges::copy(play(20, hq), std::back_inserter(output));
        // The 2400th sample after the request, 50 ms in, is the bottom of the fade, where the
        // instances change places.
        EXPECT_EQ(output[2399], 0);
        EXPECT_NEAR(output.back(), 1, 1e-4);
        EXPECT_LT(largestStep(output), 1e-3);
        EXPECT_EQ(meter(Probe::kOversampling), hq ? 4 : 1);
        EXPECT_EQ(Probe::sLiving, 1);
    }
}

TEST_F(QLMPublicDSPTest, ASecondHQRequestWaitsForTheFirst) {
    start(kHQ);
    play(1, false);
    play(1, true);
    // With the block before, this makes 11 blocks, just past the 10 of the fade-out. The first
    // switch is still fading in, so the latency remains that of HQ.
    play(10, false);
    EXPECT_EQ(mReportedLatency, kHQDelay);
    EXPECT_EQ(play(30, false).back(), 0.5F);
    EXPECT_EQ(mReportedLatency, kDelay);
}

TEST_F(QLMPublicDSPTest, ResetCompletesAnHQSwitch) {
    start(kHQ);
    play(1, false);
    play(1, true);
    mEngine->reset();
    // No fade is left after the reset: the HQ instance reaches its full level within this one
    // block.
    EXPECT_NEAR(play(1, true).back(), 0.5, 1e-4);
    EXPECT_EQ(meter(Probe::kOversampling), 4);
}

TEST_F(QLMPublicDSPTest, AnHQSwitchWhoseBuildFailsLeavesTheCurrentInstancePlaying) {
    std::vector<std::string> logged;
    const sys::LogCapture log([&](std::string_view line) { logged.emplace_back(line); });
    start(kHQ);
    play(1, false);
    play(20, true); // the normal instance goes

    // The flag can be changed here because `play` has waited for the background queue, so no build
    // is running.
    Probe::sOutOfMemory = true;
    const Signal output = play(40, false);
    Probe::sOutOfMemory = false;
    // One line for 40 blocks that all ask for the normal instance: the failed build is not
    // repeated for each.
    EXPECT_THAT(logged, ElementsAre("A background task failed: std::bad_alloc"));
    EXPECT_EQ(Probe::sLiving, 1);
    EXPECT_EQ(meter(Probe::kOversampling), 4);
    EXPECT_EQ(mReportedLatency, kHQDelay);
    EXPECT_LT(largestStep(output), 1e-3);
    EXPECT_THAT(std::span(output).last(30 * kBlock), Each(FloatNear(0.5F, 1e-4)))
        << "and it does not try again at once";

    // The setting has to go back to HQ first; only then is the next `false` a new request.
    play(1, true);
    play(30, false);
    EXPECT_EQ(meter(Probe::kOversampling), 1) << "asked for again, it switches";
}

TEST_F(QLMPublicDSPTest, SaysSoWhenItsDryPathCannotGetItsMemory) {
    // Mappings fail for as long as this object lives, and `init` has to pass that on to its caller
    // as an exception.
    const audio::MirroredRing::ScopedMappingFailure noMemory;
    EXPECT_THROW(QLMPublicDSP({kTable, makeDSP<Probe>, kHQ}).init(kBlock, kRate, 2, 2), std::bad_alloc);
}

using QLMPublicDSPDeathTest = QLMPublicDSPTest;

// GoogleTest runs suites whose names end in DeathTest before the others, ahead of tests that start
// background work. The second engine is never given `init`, so it has no room for even one frame.
TEST_F(QLMPublicDSPDeathTest, NeedsRoomForAFrameBeforeItProcesses) {
    const QLMEngineDescription description{kTable, makeDSP<Probe>, {}};
    EXPECT_DEATH(QLMPublicDSP(description).init(0, kRate, 1, 1), "maxFrames > 0");
    Signal signal(1);
    AudioBufferList list{1, {{{1, signal.data()}}}};
    EXPECT_DEATH(QLMPublicDSP(description).process(list, list, 1), "mMaxFrames > 0");
}

TEST_F(QLMPublicDSPTest, RetainedMetersOutliveTheEngineAndOthersAreKnownToBeGone) {
    start();
    const QLMMeteringResult result = mEngine->getMeteringResult();
    auto store = QLMMeterStore::retain(result);
    mEngine.reset();
    ASSERT_TRUE(store);
    // The result only points at the meters. It may be read here because `store` still keeps them
    // alive; once that is released, `retain` returns null and the values must not be touched.
    EXPECT_EQ(result.value(Probe::kOversampling), 1);
    store.reset();
    EXPECT_EQ(QLMMeterStore::retain(result), nullptr);
}

using QLMPublicDSPThreads = QLMPublicDSPTest;

TEST_F(QLMPublicDSPThreads, SwitchesResetsAndCleanupRaceTheBackgroundQueue) {
    mBackgroundKeepsUp = false;
    // The fixed seed repeats the sequence of calls; how they interleave with the background queue
    // still varies from run to run.
    std::mt19937 random(1);
    for (int engine = 0; engine < 10; ++engine) {
        start(kHQ);
        for (int round = 0; round < 50; ++round) {
            // Up to 12 blocks, or 60 ms, so many requests arrive in the middle of a fade. The
            // steady level is 0.5, and two instances heard at full level together would exceed the
            // bound.
            EXPECT_LT(peak(play(1 + int(random() % 12), round % 2)), 0.6);
            if (random() % 4 == 0)
                mEngine->reset();
            std::this_thread::yield();
        }
        // This destroys the engine, whereas `mEngine->reset()` above only resets it. No instance
        // may remain once it returns, even if a build was still pending.
        mEngine.reset();
        EXPECT_EQ(Probe::sLiving, 0);
    }
}

} // namespace
} // namespace qlm
