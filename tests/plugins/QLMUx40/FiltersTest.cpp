/*
 * Compares the equaliser's mid and side responses, the first and second channel of responses(),
 * with curves worked out here from formulas. The linear filters made from a curve are checked as
 * whole kernels, by running the expected curve through the same designer, which also catches
 * errors in timing and length. The Mono Below filters are checked in decibels at chosen
 * frequencies. Expected curves are functions of hertz, and those used for kernels are also asked
 * for 0 Hz, so they need a finite value there.
 */
#include "externals/GenericAudio/QLMFR2FIR.h"
#include "plugins/QLMUx40/src/QLMWidth.h"
#include "tests/plugins/QLMUx40/MidSideRig.h"
#include "tests/support/StaysPut.h"

#include <functional>

namespace qlm::test {
namespace {

// The background queue keeps its address while it works out a curve.
static_assert(kStaysPut<ux40::QLMWidth>);

using std::pow;
using std::sqrt;

/// Decibels at a frequency.
using Curve = std::function<double(double)>;

/// The equalisers are designed at multiples of this, at 48 and at 96 kHz.
constexpr double kBinHertz = kRate / 1024;

// Stands for a channel that should pass unchanged: 0 dB throughout.
double flat(double) {
    return 0;
}

void expectCurve(const std::vector<float>& response, const Curve& curve) {
    for (const double hertz : {30, 100, 250, 700, 2000, 6000, 19000})
        EXPECT_NEAR(responseDbAt(response, hertz, kRate), curve(hertz), 0.003) << hertz << " Hz";
}

/// The response is, to -80 dB, the kernel that the filter designer (which has its own tests) makes of
/// `curve`.
void expectKernel(const std::vector<float>& response, const Curve& curve, double rate = kRate) {
    // The bins keep their width when the rate doubles, so the kernel gets twice as long: 1024 taps
    // at kRate, 2048 at twice that.
    const auto length = static_cast<uint32_t>(rate / kBinHertz);
    std::vector<double> decibels(length / 2), kernel(length);
    for (size_t bin = 0; bin < decibels.size(); ++bin)
        decibels[bin] = curve(double(bin) * kBinHertz);
    QLMFR2FIR<double> designer(length);
    designer.setCurveDb(decibels);
    designer.calc(kernel);

    // Pads or cuts the kernel to the response's length, so that the two can be subtracted sample
    // by sample. The level has to be taken before the difference overwrites the kernel.
    kernel.resize(response.size());
    const double level = rms(kernel);
    std::ranges::transform(kernel, response, kernel.begin(), std::minus());
    EXPECT_LT(toDb(rms(kernel) / level), -80);
}

// Falls off towards both ends: the terms in 63, 500 and 20 grow as the frequency drops, the one in
// 5000 as it rises.
double loudnessWeight(double f) {
    return 1 / sqrt((1 + pow(63 / f, 2.7)) * (1 + pow(500 / f, 2)) * (1 + pow(f / 5000, 4.8)) *
                    (1 + pow(f / 20, 2)));
}

/// `mode` counts Auto, Norm, Treble, Bass.
Curve tilt(double gain, double low, double high, int mode) {
    // Keeps the range at least an octave wide, so the logarithm of high / low stays above zero. A
    // range of 1000 to 1200 thus acts as 1000 to 2000.
    high = std::max(high, 2 * low);
    // At least 12 dB, so a small gain uses the shape of a 12 dB slope scaled down, and a gain of 0
    // causes no division by zero.
    const double depth = std::max(std::abs(2 * gain), 12.0);
    // Solves (high / low)^e = 10^(depth / 10) - 1, which makes the first term of the power below
    // equal to -depth dB at `high`. For 12 dB over one octave, e is 3.89.
    const double e = std::log(pow(10, depth / 10) - 1) / std::log(high / low);
    const Curve raw = [=](double f) {
        const double power = 1 / (pow(f / low, e) + 1) + pow(10, -depth / 10) / sqrt(pow(high / f, e) + 1);
        // Runs from about 0 dB in the bass to twice the gain in the treble. Bin 0 is set to 0, as
        // high / f has no finite value there.
        return f == 0 ? 0 : toDb(sqrt(power)) * 2 * gain / -depth;
    };
    double plain = 0, tilted = 0;
    for (double f = kBinHertz; f < kRate / 2; f += kBinHertz) {
        plain += pow(loudnessWeight(f), 2);
        tilted += pow(loudnessWeight(f) * fromDb(raw(f)), 2);
    }
    // Auto equalises the weighted power with and without the tilt, Norm centres the curve so that
    // it runs from -gain to +gain, Treble leaves the bass at 0 dB, and Bass brings 20 kHz to 0 dB.
    const double offset = std::array{toDb(sqrt(plain / tilted)), -gain, 0.0, -raw(20000)}.at(mode);
    return [=](double f) { return raw(f) + offset; };
}

TEST(MidSideTilt, EachChannelHasItsOwnCurveInEveryLoudnessMode) {
    for (const double rate : {48000, 96000}) {
        for (int mode = 0; mode < 4; ++mode) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, mode " << mode);
            const Channels out = MidSideRig({{"Advanced Tilt Link", 0},
                                             {"Mid Tilt Gain", 9},
                                             {"Mid Tilt Loudness Mode", mode},
                                             {"Side Tilt Gain", -3},
                                             {"Side Tilt Range Low", 1000},
                                             {"Side Tilt Range High", 1200},
                                             {"Side Tilt Loudness Mode", 3 - mode}},
                                            rate)
                                     .responses();
            expectKernel(out[0], tilt(9, 250, 20000, mode), rate);
            expectKernel(out[1], tilt(-3, 1000, 1200, 3 - mode), rate);
        }
    }
}

TEST(MidSideTilt, TheLinkSharesRangeAndModeButNotGain) {
    MidSideRig rig({{"Mid Tilt Gain", 2},
                    {"Mid Tilt Range Low", 500},
                    {"Mid Tilt Range High", 4000},
                    {"Mid Tilt Loudness Mode", 1},
                    {"Side Tilt Gain", -5}});
    // The link is on without being set. The side takes the mid's range and mode while its own are
    // kept, and they return when the link is turned off.
    expectKernel(rig.responses()[1], tilt(-5, 500, 4000, 1));
    rig.set("Advanced Tilt Link", 0);
    expectKernel(rig.responses()[1], tilt(-5, 250, 20000, 2));
}

double widthShape(double f) {
    return 1 / sqrt(1 + pow(3000 / std::max(f, 1.0), 1.2));
}

TEST(MidSideWidth, NaturalNarrowsTheBassAndWidensTheTreble) {
    for (const double percent : {20, 50, 100, 150, 200}) {
        SCOPED_TRACE(percent);
        const double x = percent / 100, s = std::sin(x * kTwoPi / 4);
        // The two branches meet at s = 0.5, a width of a third. Above it b is 1 and just the bass
        // narrows: at 50 %, a is 0.59. Below it a is 1 and the whole side sinks: at 20 %, b is
        // 0.62.
        const double a = s >= 0.5 ? 2 - 2 * s : 1, b = s >= 0.5 ? 1 : 2 * s;
        const auto narrowed = [=](double f) { return b * (a * widthShape(f) + 1 - a); };
        const auto widenedDb = [=](double f) { return toDb(0.99763116 * (1 + (x - 1) * widthShape(f))); };

        const Channels out = MidSideRig({{"Stereo Width Mode", 1}, {"Stereo Width", percent}}).responses();
        expectKernel(out[0],
                     [&](double f) { return (x <= 1 ? toDb(fromDb(6) - narrowed(f)) : -widenedDb(f)) / 4; });
        // Widening splits the side's gain into half of the shaped curve and a flat part, which is
        // 3 dB at 200 %.
        expectKernel(out[1],
                     [&](double f) { return x <= 1 ? toDb(narrowed(f)) : widenedDb(f) / 2 + 3 * (x - 1); });
    }
}

TEST(MidSideWidth, ShufflersShelveTheSideAlone) {
    struct Case {
        double mode, percent, corner, depthDb;
    };
    for (const Case c : {Case{2, 0, 320, -7.5}, {3, 200, 640, 7.5}, {4, 125, 1250, 3.75}}) {
        SCOPED_TRACE(c.mode);
        // Takes 6 dB as a doubling, so 7.5 dB gives 2^1.25 = 2.38 in the bass, falling to 1 above
        // the corner. copysign turns the same shelf into a cut where the depth is negative.
        const double height = std::exp2(std::abs(c.depthDb) / 6);
        const Channels out =
            MidSideRig({{"Stereo Width Mode", c.mode}, {"Stereo Width", c.percent}}).responses();
        expectCurve(out[0], flat);
        expectKernel(out[1], [&](double f) {
            return std::copysign(toDb(1 + (height - 1) / std::hypot(1, f / c.corner)), c.depthDb);
        });
    }
}

/// A frequency as a multiple of a digital filter's corner.
double warped(double f, double corner) {
    // Gives exactly 1 at the corner, and includes the bending of the frequency scale that a
    // digital filter has near half the sample rate.
    return std::tan(kTwoPi / 2 * f / kRate) / std::tan(kTwoPi / 2 * corner / kRate);
}

TEST(MidSideMonoBelow, CutsTheSideAndMakesUpTheMid) {
    const Channels out = MidSideRig({{"Mono Below Freq", 200}, {"Mono Below Bass Makeup", 200}}).responses();
    // A first-order high-pass, at -3 dB where warped() is 1. The mid gains a full 6 dB at 0 Hz and
    // half of that at 200 * sqrt(2) = 283 Hz.
    expectCurve(out[1], [](double f) { return -toDb(std::hypot(1, 1 / warped(f, 200))); });
    EXPECT_NEAR(responseDbAt(out[0], 0, kRate), toDb(2), 0.003);
    EXPECT_NEAR(responseDbAt(out[0], 200 * sqrt(2), kRate), toDb(2) / 2, 0.003);
    EXPECT_NEAR(responseDbAt(out[0], 20000, kRate), 0, 0.003);
}

TEST(MidSideMonoBelow, DoesNothingWhenOffOrWithoutStrengthAndLeavesNoSideAtTheTop) {
    for (const Settings& idle :
         {Settings{{"Mono Below Freq", 4}}, {{"Mono Below Freq", 200}, {"Mono Below Strength", 0}}}) {
        MidSideRig rig(idle);
        // Makeup is turned up on purpose: with the filter idle it must not touch the mid either.
        rig.set("Mono Below Bass Makeup", 200);
        for (const auto& response : rig.responses())
            expectCurve(response, flat);
    }
    EXPECT_EQ(peak(MidSideRig({{"Mono Below Freq", 24000}}).responses()[1]), 0);
}

TEST(MidSideMonoBelow, ListenPlaysTheSidesBassInPhaseOnBothOutputs) {
    MidSideRig rig({{"Mono Below Freq", 400}, {"Mono Below Strength", 50}});
    rig.renderSilence(1024);
    // Leaves three seconds for the switch to listening to finish before the impulse is sent.
    rig.set("Mono Below Listen", 1).renderSilence(3 * kSecond);
    const Channels out = rig.render({impulse(kSecond / 4), std::vector<float>(kSecond / 4)});

    EXPECT_EQ(largestDifference(out[0], out[1]), 0);
    expectCurve(out[0], [](double f) {
        const double w = warped(f, 0.7586232 * 400);
        // A second-order low-pass with a Q of 0.35, its corner at about 303 Hz. It starts from
        // 0.25, or -12 dB, in the bass and is at 0.25 * 0.35 = 0.0875 at the corner.
        return toDb(0.5 * 0.5 / std::hypot(1 - w * w, w / 0.35));
    });
}

} // namespace
} // namespace qlm::test
