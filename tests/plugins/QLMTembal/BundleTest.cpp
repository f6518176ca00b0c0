/*
 * Tests the panner as a host sees it: latency, bypass, lack of memory, metering and fast
 * automation. Most tests render noise and compare the output with the input, or with that of a
 * second rig, often for exact equality. Memory shortage is simulated by making chosen ring
 * mappings fail during a reset. The goniometer tests read the meter slots, through which the
 * plug-in hands over its latest output and learns that it has been consumed.
 */
#include "host/Error.h"
#include "platform/audio/MirroredRing.h"
#include "plugins/QLMTembal/commons/QLMTembalParameters.h"
#include "plugins/common/QLMGoniometerFeed.h"
#include "tests/plugins/QLMTembal/PannerRig.h"
#include "tests/support/RealTimeGuard.h"

#include <gmock/gmock.h>

namespace qlm::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Skips the first frames of the output and the last of the input: at 48 kHz, output frames 5 to
// 2999 are held against input frames 0 to 2994. With one input, ch % inputs sends it to both
// outputs.
TEST(TembalBundle, DefaultsOnlyDelayByTheReportedLatency) {
    const std::pair<double, uint32_t> latencies[] = {{22050, 4}, {32000, 4},   {44100, 5},   {48000, 5},
                                                     {96000, 7}, {176400, 11}, {192000, 12}, {384000, 19}};
    for (const auto& [rate, latency] : latencies) {
        for (const uint32_t inputs : {1, 2}) {
            PannerRig rig({.sampleRate = rate, .layout = {inputs, 2}});
            Channels in{noise(3000, 1, 1), noise(3000, 1, 2)};
            in.resize(inputs);
            const Channels out = rig.render(in);
            ASSERT_EQ(rig.latency(), latency) << rate;
            for (const size_t ch : {0, 1})
                EXPECT_LT(largestDifference(tail(out[ch], 3000 - latency),
                                            std::span(in[ch % inputs]).first(3000 - latency)),
                          1e-6)
                    << rate << " Hz, " << inputs << " in";
        }
    }
    EXPECT_ANY_THROW(PannerRig({.layout = {1, 1}}));
}

// The delay, spectral and phase stages are all in use before the bypass, so each could leave a
// tail. Comparing the silence with exactly 0 shows that none of the earlier sound survives it.
TEST(TembalBundle, BypassHasNoLatencyAndLeavesNoTailBehind) {
    PannerRig rig({.layout = {1, 2}});
    rig.panBy("Delay", 80).set("Spectral Pan Amt", 100).set("Phase Pan Amt", 100);
    const auto in = noise(2048);
    rig.render({in});

    EXPECT_EQ(rig.setBypassed(true).render({in}), (Channels{in, in}));
    EXPECT_EQ(rig.latency(), 0);

    for (const auto& channel : rig.setBypassed(false).renderSilence(2048))
        EXPECT_EQ(peak(channel), 0);
    EXPECT_EQ(rig.latency(), PannerRig::kLatency);
}

TEST(TembalBundle, WithoutMemoryForItsDelayLineItDoesNotStartAndPassesTheInputThrough) {
    PannerRig rig;
    {
        // The failure ends with this scope, before anything is rendered, so the input passes
        // through because of the failed reset and not because mapping still fails.
        const audio::MirroredRing::ScopedMappingFailure delayLineFails(1); // the first ring it maps
        EXPECT_THAT([&] { rig.instance().reset(); },
                    ThrowsMessage<host::Error>(StrEq("Tembal has too little memory to process")));
    }
    const auto in = noise(700);
    EXPECT_EQ(rig.render({in}), (Channels{in, in}));
    EXPECT_EQ(rig.latency(), 0);
}

TEST(TembalBundle, WithoutMemoryForItsGoniometerItSoundsAsEverAndShowsNothing) {
    PannerRig plain, blind;
    {
        // The ring that it maps after the four of its panning stages: the goniometer's.
        const audio::MirroredRing::ScopedMappingFailure scopeFails(1, 4);
        // This reset succeeds, unlike one that lacks the delay line: a missing goniometer ring
        // costs just the display.
        blind.instance().reset();
    }
    const auto in = noise(5000);
    EXPECT_EQ(blind.set("Master Pan", 40).render({in}), plain.set("Master Pan", 40).render({in}));
    EXPECT_EQ(blind.meterSlot(kScopeLeft), nullptr);
    EXPECT_EQ(blind.meterSlot(kScopeRight), nullptr);
    EXPECT_NE(plain.meterSlot(kScopeLeft), nullptr);
}

TEST(TembalBundle, TheGoniometerGetsTheOutputSinceItLastLooked) {
    PannerRig rig;
    // Compares the slots with the end of the output, as they hold the most recent frames. The
    // ASSERT leaves just this lambda, but it does keep the comparisons from reading a wrong number
    // of frames.
    const auto expectScopeHolds = [&](const Channels& out, size_t frames) {
        ASSERT_EQ(*rig.meterSlot(kScopeFrames), frames);
        EXPECT_EQ(largestDifference(std::span(rig.meterSlot(kScopeLeft), frames), tail(out[0], frames)), 0);
        EXPECT_EQ(largestDifference(std::span(rig.meterSlot(kScopeRight), frames), tail(out[1], frames)), 0);
        EXPECT_EQ(*rig.meterSlot(kScopeConsumed), 0);
    };
    // Of the 5000 frames the last 2048 are kept. Once they are marked as consumed, the next render
    // starts afresh and leaves its own 700, with the mark back at 0.
    expectScopeHolds(rig.set("Master Pan", 40).render({noise(5000)}), 2048);
    *rig.meterSlot(kScopeConsumed) = 1;
    expectScopeHolds(rig.render({noise(700)}), 700);
}

TEST(TembalBundle, WildAutomationStaysBoundedAndRealTimeSafe) {
    PannerRig rig;
    std::mt19937 random(1);
    const auto signal = noise(1024, 0.25);
    Channels out(2, signal);
    const std::array in{signal.data(), signal.data()};
    const std::array outs{out[0].data(), out[1].data()};

    for (int block = 0; block < 1500; ++block) {
        // Blocks 0, 3, 6 and so on move the master pan; the others pick one of rows 1 to 18. The
        // seed is fixed, so a failing block number can be reproduced.
        const auto& row = tembal::kParameters[block % 3 ? 1 + random() % 18 : size_t{tembal::kMasterPan}];
        rig.set(row.name, random() % 2 ? row.minimum : row.maximum).renderSilence(1);
        const auto frames = static_cast<uint32_t>(1 + random() % 1024);
        // The guard covers process() alone; setting the parameter and rendering one frame of
        // silence happen outside it.
        ASSERT_EQ(violationsIn([&] { rig.instance().process(in, outs, frames); }), kNoViolations);
        ASSERT_LT(std::max(peak(out[0]), peak(out[1])), 50) << "block " << block;
    }
}

} // namespace
} // namespace qlm::test
