/*
 * Checks which part of the signal each tremolo type modulates, and how the engine fades when it
 * starts or changes type. Expected outputs are built sample by sample from a split into bands or
 * mid and side, with gains from ModelLFO. The fade tests use a constant input, so the output shows
 * the fade directly.
 */
#include "tests/plugins/QLMVuro/TremoloRig.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

constexpr size_t kFrames = 24000;

/// What one sample of one channel is made of. The gains include the volume compensation.
struct Terms {
    // Low and high add up to the channel's own sample, and so do mid and side, since side changes
    // sign between channels. The twin is the same gain half a cycle later.
    double low, high, mid, side, gain, twin;
};

// Rows that give no split use a first-order low-pass at 350 Hz. The types that work on mid and
// side ignore the bands.
TEST(VuroTypes, EachPulsesItsOwnPartOfTheSignal) {
    const struct {
        const char* label;
        double (*result)(Terms);
        double splitHertz = 350;
        int order = 1;
    } types[] = {
        {"Norm.", [](Terms t) { return (t.low + t.high) * t.gain; }},
        {"Harmonic", [](Terms t) { return t.low * t.twin + t.high * t.gain; }},
        {"Deep Harm.", [](Terms t) { return t.low * t.twin + t.high * t.gain; }, 350, 3},
        {"Bass", [](Terms t) { return t.low * t.gain + t.high; }},
        {"Treble", [](Terms t) { return t.low + t.high * t.gain; }, 1600},
        {"Air", [](Terms t) { return t.low + t.high * t.gain; }, 6000},
        {"Mid/Side", [](Terms t) { return t.mid * t.gain + t.side * t.twin; }},
        {"Mid Only", [](Terms t) { return t.mid * t.gain + t.side; }},
        {"Side Only", [](Terms t) { return t.mid + t.side * t.gain; }},
    };
    const Channels input{noise(kFrames, 0.5, 1), noise(kFrames, 0.5, 2)};
    // The model takes the square root of the depth, and the square root of 0.64 is 0.8. The
    // compensation is thus 1 / sqrt(0.6), about 1.29.
    const double compensation = 1 / std::sqrt(1 - 0.8 / 2);

    for (const auto& [label, result, splitHertz, order] : types) {
        TremoloRig rig;
        rig.set("Vuro Type", label).set("Depth", 64).set("Volume Comp", "On").set("Stereo Phase", 90);
        const Channels output = rig.render(input);

        for (const size_t ch : {0, 1}) {
            const auto &own = input[ch], &other = input[1 - ch];
            const auto low = lowPassed({own.begin(), own.end()}, splitHertz, order);
            // A stereo phase of 90 degrees is a quarter of a cycle, applied to the right channel
            // alone.
            const auto gain = ModelLFO{.delay = ch / 4.0, .depth = 0.64}.gains(kFrames);
            const auto twin = ModelLFO{.delay = ch / 4.0 + 0.5, .depth = 0.64}.gains(kFrames);
            std::vector<double> expected(kFrames);
            // The high band is what the low-pass leaves over, so the two bands rebuild the input
            // exactly wherever their gains agree.
            for (size_t i = 0; i < kFrames; ++i)
                expected[i] =
                    result({low[i], own[i] - low[i], (own[i] + other[i]) / 2, (own[i] - other[i]) / 2,
                            gain[i] * compensation, twin[i] * compensation});
            EXPECT_LT(settledDifference(output[ch], expected), 2e-5) << label << ", channel " << ch;
        }
    }
}

// One channel has no side to work with, so the input must pass unchanged, without modulation and
// also without volume compensation.
TEST(VuroTypes, MidAndSideLeaveMonoAlone) {
    for (const char* label : {"Mid/Side", "Mid Only", "Side Only"}) {
        TremoloRig rig({.layout = {1, 1}});
        rig.set("Vuro Type", label).set("Volume Comp", "On");
        const auto input = noise(kFrames, 0.5);
        EXPECT_LT(settledDifference(rig.render({input})[0], input), 1e-6) << label;
    }
}

TEST(VuroTypes, TheSoundFadesInAfterOneSilentBlock) {
    TremoloRig rig({.blockFrames = 480});
    rig.set("Depth", 0);
    const auto gains = rig.gains(0.1)[0];
    // The tube's offset has yet to die away.
    EXPECT_NEAR(gains[479], 0, 0.005);
    // The fade follows the silent first block of 480 frames and is linear over 2400 samples, so it
    // is half way after 1200.
    EXPECT_NEAR(gains[479 + 1200], 0.5, 0.005);
    EXPECT_NEAR(gains[479 + 2400], 1, 0.005);
}

TEST(VuroTypes, AChangeDipsThroughSilenceOnceAndEndsOnTheLastRequest) {
    TremoloRig rig({.blockFrames = 480});
    rig.set("Vuro Type", "Side Only");
    rig.gains(0.3);

    rig.set("Vuro Type", "Norm.");
    auto gains = rig.gains(0.02)[0];
    rig.set("Vuro Type", "Air");
    // The second request arrives 960 frames into the fade-out started by the first. Appending the
    // blocks makes the indices below count from the first request.
    std::ranges::copy(rig.gains(0.5)[0], std::back_inserter(gains));

    // Neither the side nor the air of a constant has anything to pulse.
    EXPECT_NEAR(gains[1199], 0.5, 1e-4);
    // Silence comes 2400 samples after the first request, so the second one neither restarted nor
    // prolonged the fade.
    EXPECT_NEAR(gains[2399], 0, 1e-4);
    // After 2400 samples down and 2400 up the gain stays at 1. Had the passing request for Norm.
    // taken effect, the constant would be pulsing.
    EXPECT_NEAR(std::ranges::min(std::span(gains).subspan(4800)), 1, 1e-4);
}

} // namespace
} // namespace qlm::test
