/*
 * Measures the panner's stages from outside, against formulas for what each should do. Settled
 * filters are judged by their impulse response, in time or at chosen frequencies, and moving ones
 * by a steady tone, whose largest step would reveal a click. panBy() isolates one stage by turning
 * the level stage off and the chosen one fully on. Expected positions include the latency of the
 * whole chain, so a change of latency in one stage shifts the results of the others.
 */
#include "plugins/QLMTembal/src/QLMSpectralPan.h"
#include "tests/plugins/QLMTembal/PannerRig.h"
#include "tests/support/StaysPut.h"

#include <array>

namespace qlm::test {
namespace {

// The background queue keeps its address while it works out a curve.
static_assert(kStaysPut<tembal::QLMSpectralPan>);

constexpr double kRate = PannerRig::kRate;
constexpr size_t kLatency = PannerRig::kLatency;
constexpr double kPi = std::numbers::pi;

/// In samples, at a multiplier of 1.
double headDelay(double pan, double rate) {
    // At 44.1 kHz a pan of 100 gives (1.571 + 1) * 0.0875 / 344 * 44100 = 28.84 samples. A
    // negative pan gives a negative result.
    const double angle = pan / 100 * kPi / 2;
    return (angle + std::sin(angle)) * 0.0875 / 344 * rate;
}

// The left impulse, at frame 0, comes out on the right, and the right one, at frame 10, on the
// left. The exact 0 shows that nothing of the left input stays on its own side.
TEST(TembalPrePan, TrimsAndInvertsEachInputBeforeSwappingThem) {
    PannerRig rig;
    rig.set("Left Trim", -6).set("Left Polarity", "Inv.").set("Right Trim", 12).set("Flip L/R", 1);
    const Channels out = rig.render({impulse(64, 0), impulse(64, 10)});
    EXPECT_NEAR(out[1][kLatency], -fromDb(-6), 1e-6);
    EXPECT_NEAR(out[0][kLatency + 10], fromDb(12), 1e-5);
    EXPECT_EQ(out[0][kLatency], 0);
}

TEST(TembalPrePan, APolarityChangePassesSilenceAfter150Ms) {
    PannerRig rig;
    // Lets the plug-in run with the old polarity first, so that the change has something to move
    // from.
    rig.render({std::vector(512, 1.0F)});
    const auto left = rig.set("Left Polarity", "Inv.").render({std::vector(15000, 1.0F)})[0];
    // Frame 7200 is 150 ms at 48 kHz. A straight ramp from 1 to -1 over twice that time would step
    // by 2 / 14400 = 1.4e-4 per frame, well within the limit below, while a sudden flip would step
    // by 2.
    EXPECT_NEAR(left[7200 + kLatency], 0, 1e-3);
    EXPECT_NEAR(left.back(), -1, 1e-6);
    EXPECT_LT(largestStep(left), 3e-4);
}

TEST(TembalLevelPan, FollowsEachLaw) {
    const std::pair<const char*, double> laws[] = {
        {"Stereo Balancer", 0}, {"-2.5 dB", 2.5}, {"-3 dB", 3}, {"-4.5 dB", 4.5}, {"-6 dB", 6}};
    PannerRig rig;
    for (const double x : {-1.0, -0.3, 0.0, 0.5, 1.0}) {
        // Waits for the pan to arrive. The law and the compensation get no such wait below, so
        // they have to apply from the first frame.
        rig.set("Master Pan", 100 * x).renderSilence(16000);
        for (const auto& [law, dipDb] : laws) {
            for (const bool compensated : {false, true}) {
                // Chosen so that the gain at the centre, cos(45°) to this power, is the law's dip:
                // for 6 dB the exponent is 1.993 and the gain 0.501. Compensation then brings the
                // centre back to 1.
                const double exponent = dipDb / toDb(std::numbers::sqrt2);
                const double makeUp = compensated ? fromDb(dipDb) : 1;
                const double angle = (x + 1) * kPi / 4;
                // A dip of 0 selects the balancer, which leaves the near side at 1 and squares the
                // fall of the far side: at x = 0.5 the left has 0.25.
                const double left =
                    dipDb ? std::pow(std::cos(angle), exponent) * makeUp : std::pow(1 - std::max(x, 0.0), 2);
                const double right =
                    dipDb ? std::pow(std::sin(angle), exponent) * makeUp : std::pow(1 + std::min(x, 0.0), 2);

                rig.set("Level Pan Law", law).set("Level Pan Vol Comp", compensated);
                const Channels out = rig.render({impulse(64)});
                EXPECT_NEAR(out[0][kLatency], left, 1e-6) << law << " at " << x;
                EXPECT_NEAR(out[1][kLatency], right, 1e-6) << law << " at " << x;
            }
        }
    }
}

TEST(TembalStages, AmountScalesThePositionAndFlipMirrorsIt) {
    for (const std::string stage : {"Level", "Delay", "Spectral", "Phase"}) {
        PannerRig plain, flipped;
        plain.panBy(stage, 40);
        // Half of 80 is the same 40 that the plain rig uses; the flip then swaps the sides. The
        // amount is set after panBy(), which would reset it to 100.
        flipped.panBy(stage, 80).set(stage + " Pan Amt", 50).set(stage + " Pan Flip", "R | L");
        const Channels expected = plain.impulseResponse();
        const Channels out = flipped.impulseResponse();
        // Without a clear difference between the sides, the mirrored comparison would prove
        // nothing.
        EXPECT_GT(largestDifference(expected[0], expected[1]), 0.1) << stage;
        EXPECT_LT(largestDifference(out[0], expected[1]), 1e-6) << stage;
        EXPECT_LT(largestDifference(out[1], expected[0]), 1e-6) << stage;
    }
}

TEST(TembalStages, AMoveIsSmoothAndEndsWhereAFreshInstanceStarts) {
    // One second holds 200 whole periods, so a second rendering of the tone joins the first
    // without a jump of its own.
    const auto tone = sine(48000, 200, kRate, 0.5);
    for (const std::string stage : {"Level", "Delay", "Spectral", "Phase"}) {
        PannerRig moved({.blockFrames = 300}), fresh;
        moved.panBy(stage, -60).render({tone});
        const Channels out = moved.set("Master Pan", 70).render({tone});
        const Channels expected = fresh.panBy(stage, 70).render({tone});
        for (const size_t ch : {0, 1}) {
            EXPECT_LT(largestStep(out[ch]), 1.6 * largestStep(tone)) << stage;
            // Just the last 100 ms count, when the move is over and the moved rig should match one
            // that started at 70.
            EXPECT_LT(largestDifference(tail(out[ch], 4800), tail(expected[ch], 4800)), 1e-5) << stage;
        }
    }
}

// A positive pan delays the left, a negative one the right. The multiplier applies before
// rounding: 28.84 * 16 = 461.4 rests at 461, whereas 29 * 16 would be 464.
TEST(TembalDelayPan, RestsOnAWholeNumberOfSamples) {
    const struct {
        double rate, pan;
        const char* multiplier;
        size_t left, right;
    } cases[] = {{44100, 100, "1x", 29, 0}, {44100, 100, "16x", 461, 0}, {48000, -50, "1x", 0, 18},
                 {48000, 25, "2x", 19, 0},  {48000, -100, "4x", 0, 126}, {48000, 0, "8x", 0, 0}};
    for (const auto& [rate, pan, multiplier, left, right] : cases) {
        PannerRig rig({.sampleRate = rate});
        rig.panBy("Delay", pan).set("Delay Pan Mult", multiplier);
        const Channels out = rig.impulseResponse(1024);
        EXPECT_LT(largestDifference(out[0], impulse(1024, kLatency + left)), 1e-6) << pan << multiplier;
        EXPECT_LT(largestDifference(out[1], impulse(1024, kLatency + right)), 1e-6) << pan << multiplier;
    }
}

/// At this rate the last block, a full one, starts within a sample of the longest delay that the line holds.
TEST(TembalDelayPan, GlidesThroughFractionsUpToTheLongestDelay) {
    // At this rate the move of 150 ms takes 48920 * 0.15 = 7338 frames, and the longest delay is
    // 16 * 31.99 = 511.8 samples.
    constexpr double kTightRate = 48920, kHz = 2000;
    constexpr size_t kStart = 2048, kMoveFrames = 7338;
    PannerRig rig({.sampleRate = kTightRate, .blockFrames = 1024});
    const auto tone = sine(kStart + 8 * 1024, kHz, kTightRate);
    // Fills the line with tone, so that the delayed reads during the glide find signal and not
    // silence.
    rig.panBy("Delay", 0).set("Delay Pan Mult", "16x").render({{tone.begin(), tone.begin() + kStart}});
    const auto left = rig.set("Master Pan", 100).render({{tone.begin() + kStart, tone.end()}})[0];

    // The phase stage's two samples of latency come after the glide.
    const double error = largestOf(kMoveFrames - 2, [&](size_t i) {
        const double t = double(i + 1) / kMoveFrames;
        // The position, not the delay, follows the smooth curve t²(3 - 2t), and the delay is
        // worked out anew for each frame. The other 3 samples are the latency before the phase
        // stage.
        const double delay = 3 + 16 * headDelay(100 * t * t * (3 - 2 * t), kTightRate);
        return left[i + 2] - std::sin(kTwoPi * kHz * (double(kStart + i) - delay) / kTightRate);
    });
    EXPECT_LT(toDb(error), -85);
}

TEST(TembalSpectralPan, ShelvesTheFarSideDownAndTheNearSideUp) {
    for (const auto& [rate, firLength] : {std::pair{44100.0, 512}, {96000.0, 1024}, {192000.0, 2048}}) {
        for (const double pan : {100.0, 30.0}) {
            PannerRig rig({.sampleRate = rate});
            rig.panBy("Spectral", pan);
            const Channels out = rig.impulseResponse(4096);
            for (const double hz : {50.0, 500.0, 1000.0, 4000.0, 20000.0}) {
                // The filter design takes the curve's points for the centres of its bins.
                const double onCurve = hz - rate / firLength / 2;
                // Rises from 0 in the bass to 1 in the treble, with 1e6 as the square of a 1000 Hz
                // corner.
                const double shape = 1 - 1 / std::sqrt(1 + onCurve * onCurve / 1e6);
                // Here 6 dB counts as an exact doubling: at full pan the near side reaches 2^(6 *
                // 100 / 600) = 2 and the far side 2^-5.33 = 0.025. Pan scales the exponent, not
                // the resulting gain.
                for (const auto& [ch, fullDb] : {std::pair{0, -32.0}, {1, 6.0}})
                    EXPECT_NEAR(responseDbAt(out[ch], hz, rate),
                                toDb(1 + (std::exp2(fullDb * pan / 600) - 1) * shape), 0.05)
                        << hz << " Hz at " << rate << ", pan " << pan;
            }
        }
    }
}

TEST(TembalPhasePan, IsFourAllpassesOfUnitMagnitude) {
    using Corners = std::array<double, 4>;
    // The corners are on the warped scale of the bilinear transform, which has no upper end, so
    // one may lie far above half the sample rate.
    constexpr Corners kCentre{38.473, 305.112, 2064.317, 16576.395};
    const struct {
        double pan;
        const char* multiplier;
        std::array<Corners, 2> corners;
    } cases[] = {
        {0, "1x", {kCentre, kCentre}},
        {100, "1x", {{{17.178, 188.317, 1279.331, 9162.089}, {68.744, 492.389, 3346.579, 36445.820}}}},
        {100, "2x", {{{0, 114.773, 794.588, 5147.889}, {114.957, 793.619, 5479.154, 231989.092}}}},
    };
    for (const auto& [pan, multiplier, corners] : cases) {
        PannerRig rig;
        rig.panBy("Phase", pan).set("Phase Pan Mult", multiplier);
        const Channels out = rig.impulseResponse(16384);
        for (const size_t ch : {0, 1}) {
            for (const double hz : {30.0, 300.0, 3000.0, 18000.0}) {
                const double warped = std::tan(kPi * hz / kRate) * kRate / kPi;
                // Three samples of plain delay, as the other two of the latency belong to the
                // phase stage itself.
                double phase = -3 * kTwoPi * hz / kRate;
                // Each allpass turns the phase by -90 degrees at its corner. With atan2, a corner
                // of 0 gives a half turn without a division by zero.
                for (const double corner : corners[ch])
                    phase -= 2 * std::atan2(warped, corner);
                // A complex difference checks magnitude and phase at once.
                EXPECT_LT(std::abs(responseAt(out[ch], hz, kRate) - std::polar(1.0, phase)), 1e-4)
                    << hz << " Hz, pan " << pan << ", " << multiplier;
            }
        }
    }
}

TEST(TembalPhasePan, SwitchesBackToThePlainDelayIn50Ms) {
    const auto tone = sine(4800, 200, kRate, 0.5);
    PannerRig rig;
    rig.panBy("Phase", 50).render({tone});
    const auto left = rig.set("Phase Pan Amt", 0).render({tone})[0];
    // The largest departure from the input delayed by the latency, over 240 frames, which is one
    // period of the tone.
    const auto departure = [&](size_t from) {
        return largestOf(240, [&](size_t i) { return left[from + i] - tone[from + i - kLatency]; });
    };
    // Frame 1200 is 25 ms in, where the switch must still be under way; by frame 2400, at 50 ms,
    // it must be complete.
    EXPECT_GT(departure(1200), 0.05);
    EXPECT_LT(departure(2400), 1e-6);
    EXPECT_LT(largestStep(left), 1.2 * largestStep(tone));
}

} // namespace
} // namespace qlm::test
