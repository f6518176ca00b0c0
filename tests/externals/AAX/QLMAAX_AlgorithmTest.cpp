/*
 * Runs the probe product's engine through the host rig and checks what reaches it and what comes
 * out: audio, bypass, latency, linked parameters, transport, meters and resets. The probe reports
 * its inner state through meter slots, which a test reads after rendering a block. Parameter
 * changes take effect as blocks are rendered, so the number of blocks and the order of the calls
 * are part of what is tested. A reset replaces the engine but keeps the instance and its
 * parameters.
 */
#include "externals/AAX/QLMAAX_CustomData.h"
#include "host/Error.h"
#include "platform/audio/MirroredRing.h"
#include "tests/support/RealTimeGuard.h"
#include "tests/support/Signals.h"
#include "tests/support/host/PlugInRig.h"
#include "tests/support/host/ProbeProduct.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

using namespace probe;

struct QLMAAX_Algorithm : testing::Test {
    /// What the DSP has in a slot after one more block.
    float afterBlock(uint32_t slot) {
        // This advances the engine and the transport by 480 samples, so two readings in a row come
        // from different blocks.
        rig.renderSilence(480);
        return *rig.meterSlot(slot);
    }

    PlugInRig rig{product()};
};

TEST_F(QLMAAX_Algorithm, EveryLayoutProcessesAndBypassesBitForBit) {
    for (const host::Layout layout : {host::Layout{1, 1}, {1, 2}, {2, 2}}) {
        SCOPED_TRACE(host::nameOf(layout));
        PlugInRig plugIn(product(), {.layout = layout});
        Channels input{noise(700, 1, 1), noise(700, 1, 2)};
        input.resize(layout.inputs);
        // The extra rendering lets the gain reach -2 before anything is compared. Doubling a float
        // is exact, so the check below can demand a sum of exactly 0.
        plugIn.set("Gain", -2).renderSilence(4800);

        const Channels active = plugIn.render(input);
        const Channels bypassed = plugIn.setBypassed(true).render(input);
        for (uint32_t channel = 0; channel < layout.outputs; ++channel) {
            // With fewer inputs than outputs the last input feeds the rest: for mono to stereo,
            // output 1 takes input min(1, 0) = 0.
            const auto& source = input[std::min(channel, layout.inputs - 1)];
            EXPECT_EQ(largestOf(source.size(), [&](size_t i) { return active[channel][i] + 2 * source[i]; }),
                      0);
            EXPECT_EQ(bypassed[channel], source);
        }
    }
}

TEST_F(QLMAAX_Algorithm, BypassRestsTheDSPAndLeavingItResetsOnce) {
    EXPECT_EQ(rig.latency(), kStartingLatency);
    EXPECT_EQ(afterBlock(kResets), 0);

    rig.setBypassed(true).set("Leader", 30);
    // The count stays at the one block rendered above, so the engine did not run while bypassed,
    // and the latency drops to 0 with it.
    EXPECT_EQ(afterBlock(kBlocks), 1);
    EXPECT_EQ(rig.latency(), 0U);

    rig.setBypassed(false);
    // Leader was changed during the bypass and still arrives with the first block after it.
    EXPECT_EQ(afterBlock(kLeader), 30);
    EXPECT_EQ(rig.latency(), kStartingLatency);
    // Two blocks have run since the bypass ended, and the count of 1 shows that the second did not
    // reset again.
    EXPECT_EQ(afterBlock(kResets), 1);
}

TEST_F(QLMAAX_Algorithm, ALatencyThatTheDSPChangesReachesTheHost) {
    rig.set("Latency", 40).renderSilence(1);
    EXPECT_EQ(rig.latency(), 40U);
}

TEST_F(QLMAAX_Algorithm, AFollowerTakesItsLeaderOnlyWhileTheLinkIsOn) {
    rig.set("Leader", 10).set("Follower", -20).set("Link", 1);
    EXPECT_EQ(afterBlock(kFollower), 10);
    // The link replaces the value only on its way to the engine. The parameter keeps its own -20,
    // which takes over again once the link is off.
    EXPECT_EQ(rig.get("Follower"), -20);
    rig.set("Link", 0);
    EXPECT_EQ(afterBlock(kFollower), -20);
}

TEST_F(QLMAAX_Algorithm, TempoAndBeatAreReadOnlyInSyncButPlayingAlways) {
    rig.transport().setTempo(90.5);
    EXPECT_EQ(afterBlock(kPlaying), 1);
    EXPECT_EQ(afterBlock(kHostTempo), 0);
    EXPECT_EQ(rig.get("Tempo"), 100);

    // Two blocks of 480 have been rendered already, so this brings the transport to 48000 samples,
    // or one second. The next block then starts at beat 90.5 / 60, about 1.508.
    rig.set("Sync", 1).renderSilence(48000 - 2 * 480);
    EXPECT_NEAR(afterBlock(kBeat), 90.5 / 60, 1e-5);
    EXPECT_EQ(afterBlock(kHostTempo), 90.5);
    EXPECT_EQ(afterBlock(kTempo), 90.5);

    rig.transport().setPlaying(false);
    EXPECT_EQ(afterBlock(kPlaying), 0);
}

TEST_F(QLMAAX_Algorithm, RequestsBeforeATickMakeOneMeterReset) {
    const int32_t anything = 0;
    // The content of the data does not matter, as sending it is the request. Both requests come
    // before the tick and are merged, and the second reading shows that no late one follows.
    rig.instance().effect().SetCustomData(kMeterResetDataID, sizeof anything, &anything);
    rig.resetMeters();
    EXPECT_EQ(afterBlock(kMeterResets), 1);
    EXPECT_EQ(afterBlock(kMeterResets), 1);
}

TEST_F(QLMAAX_Algorithm, AResetBuildsOneFreshEngineWithTheSameParameters) {
    rig.set("Leader", 55).renderSilence(2000);
    rig.instance().reset();
    EXPECT_EQ(liveDSPs(), 1);
    EXPECT_EQ(rig.meters().mTimestamp, 1001U);
    // After the reset there are no meters to read until the new engine has run a block.
    EXPECT_EQ(rig.meters().mMeters, nullptr);
    // A count of 1 instead of a continued one proves that the engine is new, while Leader still
    // arrives as 55.
    EXPECT_EQ(afterBlock(kBlocks), 1);
    EXPECT_EQ(afterBlock(kLeader), 55);

    static_cast<void>(PlugInRig(product()));
    EXPECT_EQ(liveDSPs(), 1) << "removing an instance frees its engine";
}

TEST_F(QLMAAX_Algorithm, AnEngineWithoutMemoryFailsItsInstanceWhichThenPassesTheInputThrough) {
    {
        // Memory mapping fails for as long as this object lives, which covers both a new instance
        // and the reset of an existing one.
        const audio::MirroredRing::ScopedMappingFailure noMemory;
        try {
            static_cast<void>(PlugInRig(product()));
            ADD_FAILURE() << "an instance started without its memory";
        } catch (const host::Error& error) {
            EXPECT_STREQ(error.what(), "Probe has too little memory to process");
        }
        rig.set("Gain", 2);
        EXPECT_THROW(rig.instance().reset(), host::Error);
    }
    // The failed reset has already given up the old engine, so none is left.
    EXPECT_EQ(liveDSPs(), 0);

    const Channels input{noise(700)};
    // One input channel comes out on both outputs at its own level, although Gain is 2, because
    // there is no engine to apply it.
    EXPECT_EQ(rig.render(input), Channels(2, input[0]));
    EXPECT_EQ(rig.latency(), 0U);
    EXPECT_EQ(rig.meters().mMeters, nullptr);

    rig.instance().reset();
    EXPECT_EQ(afterBlock(kGain), 2) << "a reset with memory builds it again";
}

TEST_F(QLMAAX_Algorithm, MetersFetchedAfterAResetStillLeadToLiveMemory) {
    rig.set("Leader", 55);
    afterBlock(kLeader);
    rig.instance().reset();

    // Between the reset and the next tick the effect still hands out the old engine's slots. They
    // have to be retained before a value is read from them.
    QLMMeteringResult stale;
    rig.instance().effect().GetCustomData(kMeteringResultDataID, sizeof stale, &stale, nullptr);
    ASSERT_TRUE(QLMMeterStore::retain(stale));
    EXPECT_EQ(stale.value(kLeader), 55);

    rig.instance().tickTimers();
    EXPECT_FALSE(QLMMeterStore::retain(stale)) << "the next tick lets the old slots go";
}

TEST_F(QLMAAX_Algorithm, ABlockNeitherAllocatesNorLocks) {
    std::vector<float> left(64), right(64);
    // Inputs and outputs share their buffers, so the blocks are also processed in place.
    const std::array<const float*, 2> inputs{left.data(), right.data()};
    const std::array<float*, 2> outputs{left.data(), right.data()};
    for (const bool bypassed : {false, true, false}) {
        // Each pass changes the bypass and the latency and asks for a meter reset, so the guarded
        // block has that work to do. The settings are made outside the guard, which watches the
        // processing call alone.
        rig.setBypassed(bypassed).set("Sync", 1).set("Latency", bypassed ? 3 : 9).resetMeters();
        EXPECT_EQ(violationsIn([&] { rig.instance().process(inputs, outputs, 64); }), kNoViolations);
    }
}

} // namespace
} // namespace qlm::test
