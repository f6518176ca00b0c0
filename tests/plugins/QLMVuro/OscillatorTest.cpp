/*
 * Compares the modulation rendered by the plug-in with ModelLFO, which computes the same gain from
 * formulas. A constant input of 1 comes out as the gain itself, so rendered samples can be held
 * against the model directly. Comparisons through settledDifference skip the first 0.2 s, where
 * fades and glides are still under way. The cases cover the controls, stereo phase, tempo sync,
 * stopping, bypass and a bias change in mid ramp.
 */
#include "tests/plugins/QLMVuro/TremoloRig.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

/// A square's edge may fall a sample to either side.
constexpr double kEdgeError = 6e-3;

// Settings are in the plug-in's units and the model in fractions. A bias of 25 stands for an
// exponent of 10, 0 for 100 and 75 for the square root of 0.1, about 0.32. A depth of 25 becomes
// 0.25, whose square root in the model makes the gain dip to 0.5.
TEST(VuroOscillator, EveryControlShapesTheGainByItsFormula) {
    const struct {
        std::vector<std::pair<const char*, double>> settings;
        ModelLFO model;
        // Rows with steep edges widen this, since an edge one sample off gives a large difference
        // at that sample.
        double tolerance = 2e-5;
    } cases[] = {
        {{{"Rate", 4}}, {}},
        {{{"Depth", 25}}, {.depth = 0.25}},
        {{{"Wave", 0}}, {.wave = 0}},
        {{{"Wave", 20}, {"Symmetry", 15}}, {.wave = 0.2, .symmetry = 0.15}},
        {{{"Wave", 80}, {"Bias", 25}}, {.wave = 0.8, .exponent = 10}, kEdgeError},
        {{{"Wave", 100}}, {.wave = 1}, kEdgeError},
        {{{"Symmetry", 100}, {"Wave", 0}}, {.wave = 0, .symmetry = 1 - 1 / 48000.0}, kEdgeError},
        {{{"Bias", 0}}, {.exponent = 100}},
        {{{"Bias", 75}, {"Wave", 10}}, {.wave = 0.1, .exponent = std::sqrt(0.1)}, 1e-4},
        {{{"Swing", 40}}, {.swing = 0.4}},
        {{{"Swing", -100}}, {.swing = -0.999}},
        {{{"Phase Offset", 90}}, {.delay = 0.25}},
        {{{"Rate", 12.5}, {"Rate Multiplier", 6}}, {.hertz = 200}},
        {{{"Rate Mode", 0}, {"Tempo Sync", 0}, {"Tempo", 100.9}, {"Note", 11}}, {.hertz = 5}},
    };
    for (const auto& [settings, model, tolerance] : cases) {
        SCOPED_TRACE(testing::PrintToString(settings));
        // A new rig for each row, so that no setting or oscillator phase carries over.
        TremoloRig rig;
        for (const auto& [name, value] : settings)
            rig.set(name, value);
        EXPECT_LT(settledDifference(rig.gains(1)[0], model.gains()), tolerance);
    }
}

TEST(VuroOscillator, StereoPhaseDelaysTheRightChannelInEveryLayout) {
    for (const host::Layout layout : {host::Layout{1, 1}, {1, 2}, {2, 2}}) {
        // Blocks of 100 frames check that the phase runs on across many short blocks.
        TremoloRig rig({.layout = layout, .blockFrames = 100});
        rig.set("Stereo Phase", 45);
        // 45 degrees is 45 / 360 = 1/8 of a cycle, hence ch / 8.0 below: none for the left channel
        // and 0.125 for the right.
        const Channels gains = rig.gains(0.5);
        ASSERT_EQ(gains.size(), layout.outputs);
        for (size_t ch = 0; ch < gains.size(); ++ch)
            EXPECT_LT(settledDifference(gains[ch], ModelLFO{.delay = ch / 8.0}.gains(24000)), 2e-5);
    }
}

TEST(VuroOscillator, TheSlowestRateIsRightAtAnySampleRateAndBlockSize) {
    for (const auto& [rate, block] :
         {std::pair(48000.0, 1u), std::pair(48000.0, 1024u), std::pair(384000.0, 333u)}) {
        TremoloRig rig({.sampleRate = rate, .layout = {1, 1}, .blockFrames = block});
        // 0.1 Hz at a quarter speed is 0.025 Hz, a cycle of 40 s, so the speed is taken from the
        // slope of the triangle instead of from whole cycles.
        rig.set("Rate", 0.1).set("Rate Multiplier", "1/4x").set("Wave", 0);
        // A triangle rises by 2 in a cycle.
        const double before = rig.gains(0.25)[0].back();
        // At 0.025 Hz the gain climbs by 2 * 0.025 * 0.5 = 0.025 in this half second. Both
        // readings lie on the same rising side, which lasts far longer than the test.
        const double hertz = (rig.gains(0.5)[0].back() - before) / 2 / 0.5;
        EXPECT_NEAR(hertz / 0.025, 1, 1e-3) << rate << " Hz in blocks of " << block;
    }
}

// At 150 beats a minute an eighth note gives 2.5 * 2 = 5 Hz, and beat 16.6 is cycle 33.2. While
// stopped, the speed still follows the tempo but the cycle starts from zero. The swing repeats
// every two cycles, so starting in the wrong one of a pair would show.
TEST(VuroOscillator, LocksToTheBeatOnlyWhenSyncedToANoteAndPlaying) {
    const struct {
        const char *mode, *sync;
        bool playing;
        ModelLFO model;
    } cases[] = {
        {"BPM", "Synced", true, {.hertz = 5, .swing = 0.3, .startCycles = 2 * 16.6}},
        {"BPM", "Synced", false, {.hertz = 5, .swing = 0.3}},
        {"BPM", "Manual", true, {.hertz = 4, .swing = 0.3}},
        {"Hz", "Synced", true, {.hertz = 4, .swing = 0.3}},
    };
    for (const auto& [mode, sync, playing, model] : cases) {
        TremoloRig rig;
        rig.set("Rate Mode", mode).set("Tempo Sync", sync).set("Note", "1/8").set("Swing", 30);
        rig.transport().setTempo(150);
        rig.transport().locate(16.6);
        rig.transport().setPlaying(playing);
        EXPECT_LT(settledDifference(rig.gains(1)[0], model.gains()), 1e-4)
            << mode << ' ' << sync << ' ' << playing;
    }
}

// Rate zero doesn't freeze the gain where it is: it glides to 1, in steps small enough not to
// click.
TEST(VuroOscillator, FadesOutAtRateZeroAndComesBack) {
    TremoloRig rig;
    rig.gains(0.3);
    rig.set("Rate", 0);
    const auto stopping = rig.gains(0.5)[0];
    EXPECT_LT(largestStep(stopping), 5e-4);
    EXPECT_LT(settledDifference(stopping, std::vector<float>(24000, 1)), 1e-5);

    rig.set("Rate", 4);
    const auto running = rig.gains(0.5)[0];
    // At full depth the trough is silence, so a minimum near 0 shows that the modulation has
    // returned in full.
    EXPECT_NEAR(std::ranges::min(running), 0, 1e-3);
}

TEST(VuroOscillator, CarriesOnInMidCycleAfterABypass) {
    TremoloRig rig;
    rig.gains(0.3);
    rig.setBypassed(true);
    rig.gains(0.1);
    rig.setBypassed(false);
    // 0.3 s at 4 Hz is 1.2 cycles. The 0.1 s spent bypassed is not counted, or the start would be
    // 1.6.
    EXPECT_LT(settledDifference(rig.gains(1)[0], ModelLFO{.startCycles = 1.2}.gains()), 2e-5);
}

// The bias is sent from 0 towards 100 and then set to 99 after 13 * 512 frames, so the target
// drops slightly while the ramp is near its end. The gain has to stay close to 1 at most.
TEST(VuroOscillator, SurvivesABiasRampThatOvershoots) {
    TremoloRig rig;
    rig.set("Bias", 0);
    rig.renderSilence(24 * 512);
    rig.set("Bias", 100);
    rig.renderSilence(13 * 512);
    rig.set("Bias", 99);
    EXPECT_LT(peak(rig.gains(1)[0]), 1.05);
}

} // namespace
} // namespace qlm::test
