/*
 * Tests the tremolo's engine as a whole. The HQ tests render through TremoloRig and check latency,
 * aliasing and the fallback when memory is refused, using ModelLFO or a second rig as the
 * reference. The last test drives QLMPublicDSP directly with random parameter changes and block
 * sizes.
 */
#include "externals/GenericAudio/QLMPublicDSP.h"
#include "platform/audio/MirroredRing.h"
#include "plugins/QLMVuro/aax/QLMVuroProduct.h"
#include "tests/plugins/QLMVuro/TremoloRig.h"
#include "tests/support/RealTimeGuard.h"

#include <gtest/gtest.h>

#include <optional>

namespace qlm::test {
namespace {

constexpr double kRate = TremoloRig::kRate;

TEST(VuroHQ, IsTheSameTremoloLaterByItsLatency) {
    for (const host::Layout layout : {host::Layout{1, 1}, {1, 2}, {2, 2}}) {
        TremoloRig rig({.layout = layout});
        EXPECT_EQ(rig.latency(), 0u);
        rig.set("HQ Mode", "On");
        const Channels output = rig.render({sine(24000, 1000, kRate)});
        EXPECT_EQ(rig.latency(), 54u);

        // The gain is applied half way through the converters.
        auto expected = sine<double>(24000, 1000, kRate, 1, -kTwoPi * 1000 * 54.25 / kRate);
        // The model's delay is in cycles, so 27 samples, half the latency, become 4 Hz * 27 /
        // 48000 = 0.00225 of a cycle.
        const auto gains = ModelLFO{.delay = 4 * 27 / kRate}.gains(24000);
        std::ranges::transform(expected, gains, expected.begin(), std::multiplies());
        EXPECT_LT(settledDifference(output.back(), expected), 1e-4);
    }
}

// The third harmonic of 13 kHz is 39 kHz, above half the sample rate, so it folds back to 48 - 39
// = 9 kHz, where the level is measured. Depth 0 and the lowest hiss keep other sounds out of the
// reading.
TEST(VuroHQ, KeepsTheTubesHarmonicsFromFoldingBack) {
    TremoloRig rig;
    rig.set("Depth", 0).set("Tube Color", 200).set("Tube Noise Gain", -96);
    const auto thirdHarmonicAliasDb = [&] {
        return levelDbAt(tail(rig.render({sine(24000, 13000, kRate)})[0], 9600), kRate - 3 * 13000, kRate);
    };
    // Shows that the alias is really there without HQ; otherwise the next limit would prove
    // nothing.
    EXPECT_GT(thirdHarmonicAliasDb(), -50);
    rig.set("HQ Mode", "On");
    EXPECT_LT(thirdHarmonicAliasDb(), -100);
}

TEST(VuroHQ, IsLeftOffWhenItsConvertersCannotGetTheirMemory) {
    // Optional, so that the rig can be built inside the failure's scope and outlive it. The plain
    // rig used for comparison is built after that scope has ended.
    std::optional<TremoloRig> rig;
    {
        const audio::MirroredRing::ScopedMappingFailure converterFails(1); // the first ring it maps
        rig.emplace();
    }
    rig->set("HQ Mode", "On");
    const auto input = sine(4800, 1000, kRate);
    // The output has to equal that of a rig with HQ off sample for sample, not merely come close.
    EXPECT_EQ(rig->render({input}), TremoloRig().render({input}));
    EXPECT_EQ(rig->latency(), 0u);
}

TEST(VuroEngine, StaysBoundedAndRealTimeSafeUnderWildAutomation) {
    const QLMEngineDescription& description = vuro::product().engine;
    for (const double rate : {8000, 48000, 384000}) {
        QLMPublicDSP engine(description);
        engine.init(1024, rate, 1, 2);
        auto input = noise(1024), left = input, right = input;
        AudioBufferList out{2, {{{1, left.data()}, {1, right.data()}}}};
        // A fixed seed makes each run repeat the same sequence, so the rate and block in a failure
        // message are enough to reproduce it.
        std::mt19937 random(1);

        for (int block = 0; block < 1500; ++block) {
            const auto pid = static_cast<int>(random() % description.parameters.size());
            const float value =
                description.parameters[pid].valueAt(std::array{0.0F, 0.01F, 0.5F, 0.99F, 1.0F}[random() % 5]);
            // Block lengths run from 1 to 1024, the maximum given to init.
            const uint32_t frames = 1 + random() % 1024;
            const auto play = [&] {
                engine.setParameter(pid, value);
                engine.process({1, {{{1, input.data()}}}}, out, frames);
            };
            ASSERT_EQ(violationsIn(play), kNoViolations);
            ASSERT_LT(peak(std::span(right).first(frames)), 100) << rate << " Hz, block " << block;
            // Waiting stays outside the guarded call, so that it doesn't count as a violation, and
            // lets background work finish before the next change.
            sys::waitForBackgroundTasks();
        }
    }
}

} // namespace
} // namespace qlm::test
