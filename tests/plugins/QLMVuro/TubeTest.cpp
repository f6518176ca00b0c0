/*
 * Tests the tube stage from the inside out: first the shared curve by itself, then the whole stage
 * against a model in double precision, then the level of its hiss. The model repeats the filters,
 * the curve and the dry mix step by step, while the rendered side goes through TremoloRig with the
 * depth at zero, so that no modulation gets in the way.
 */
#include "externals/GenericAudio/QLMBiquadDesign.h"
#include "plugins/QLMVuro/src/QLMVuroTubeCurve.h"
#include "tests/plugins/QLMVuro/TremoloRig.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

constexpr double kRate = TremoloRig::kRate;

double curve(double input) {
    vuro::QLMVuroTubeCurve::shared().apply({&input, 1});
    return input;
}

// Turns a table index into the input that lands on it: index 4095 is input 0, index 0 is -4 and
// index 8190 is 4.
double entry(int index) {
    return curve((index - 4095) / 1023.75);
}

// Runs one second-order section from a silent state. There is no division by a0, so the
// coefficients must already be normalised.
std::vector<double> filtered(std::vector<double> signal, const biquad::Section& c) {
    double z1 = 0, z2 = 0;
    for (double& sample : signal) {
        const double out = c.b0 * sample + z1;
        z1 = c.b1 * sample - c.a1 * out + z2;
        z2 = c.b2 * sample - c.a2 * out;
        sample = out;
    }
    return signal;
}

// The wet share c is 0.25 at colour 1 and 1 at colour 2, where no dry signal remains. What the
// shelves take away goes through the curve 18 dB quieter and is raised again afterwards, so it is
// bent far less.
std::vector<double> modelTube(const std::vector<double>& input, double color) {
    const double c = color * color / 4, quiet = fromDb(-18);
    auto wet = filtered(filtered(input, biquad::lowShelf(175, -12, 0.5, kRate)),
                        biquad::highShelf(4000, -15, 0.5, kRate));
    for (size_t i = 0; i < wet.size(); ++i)
        wet[i] = curve(2 * c * wet[i]) + curve(quiet * 2 * c * (input[i] - wet[i])) / quiet;

    biquad::Section highPass;
    biquad::butterworth({&highPass, 1}, biquad::Pass::kHigh, 2, 30, 0, kRate);
    // The curve doesn't map 0 to 0, so the wet path carries an offset that this filter removes.
    // The dry part is added afterwards and is not filtered.
    wet = filtered(wet, highPass);
    for (size_t i = 0; i < wet.size(); ++i)
        wet[i] += (1 - c) * input[i];
    return wet;
}

TEST(VuroTube, TheCurveIsSmoothWithOneTurnAndFlatBeyondItsEnds) {
    EXPECT_NEAR(entry(502), -0.587725499746253, 1e-12);
    EXPECT_NEAR(entry(4095), -0.000480893954420913, 1e-12);
    EXPECT_NEAR(entry(4400), 0.224726292004316, 1e-12);
    for (int i = 1; i < 4751; ++i) {
        const double rise = entry(i + 1) - entry(i);
        // The curve falls up to entry 502, at an input of about -3.51, and rises from there. The
        // next check limits how much the slope may change from one entry to the next.
        ASSERT_EQ(rise > 0, i >= 502) << i;
        ASSERT_NEAR(rise, entry(i) - entry(i - 1), 1e-5) << i;
    }
    // Past its ends the curve holds its last values, which differ between the two sides. Infinity
    // is included, and NaN has to come out finite.
    for (const double far : {4.1, 1e300, HUGE_VAL}) {
        EXPECT_NEAR(curve(far), 0.3150175, 1e-12);
        EXPECT_NEAR(curve(-far), -0.374720827527738, 1e-12);
    }
    EXPECT_TRUE(std::isfinite(curve(NAN)));
}

TEST(VuroTube, SaturatesBetweenTheTwoTrims) {
    for (const double color : {0.6, 1.0, 2.0}) {
        TremoloRig rig({.layout = {1, 1}});
        rig.set("Depth", 0).set("Tube Color", 100 * color).set("Tube Noise Gain", -96);
        rig.set("Input Trim", 6).set("Output Trim", -9);

        // The input trim acts before the curve and so changes the distortion; the output trim
        // merely scales the result. Both noise calls have to produce the same sequence.
        auto expected = modelTube(noise<double>(24000, 0.8 * fromDb(6)), color);
        for (double& sample : expected)
            sample *= fromDb(-9);
        EXPECT_LT(settledDifference(rig.render({noise(24000, 0.8)})[0], expected), 1e-6) << color;
    }
}

TEST(VuroTube, HissesOnceForBothChannelsBeforeItAndOnceForEachAfter) {
    const auto shelf = filtered(impulse<double>(1000), biquad::highShelf(2400, -24, 0.5, kRate));
    // Triangular noise with a peak of 0.001 has an RMS of 0.001 / sqrt(6). The RMS of the impulse
    // response times the square root of its length is the filter's gain for white noise.
    const double unitHiss = 0.001 / std::sqrt(6.0) * rms(shelf) * std::sqrt(1000.0);

    for (const auto& [color, gainDb] : {std::pair(1.0, 0.0), std::pair(0.5, 12.0), std::pair(2.0, -20.0)}) {
        TremoloRig rig({.layout = {1, 2}, .blockFrames = 1024});
        rig.set("Depth", 0).set("Tube Color", 100 * color).set("Tube Noise Gain", gainDb);
        // Rendered and thrown away, so that the fade at the start doesn't lower the measured
        // level.
        rig.renderSilence(24000);
        const Channels hiss = rig.renderSilence(192000);
        std::vector<double> difference;
        // The hiss added before the tube is the same in both channels and cancels here. Two
        // independent hisses remain, which raises the RMS by the square root of 2.
        std::ranges::transform(hiss[0], hiss[1], std::back_inserter(difference), std::minus());

        const double each = unitHiss * fromDb(gainDb) * std::min(color, 1.0);
        // Small signals pass as the dry share 1 - c plus the wet share 2 * 0.984 * c; at colour 1
        // that is about 1.24. The hiss from before the tube gets this gain, the channel's own gets
        // 1, and being independent they add as squares.
        const double tubeGain = 1 + color * color / 4 * (2 * 0.984 - 1);
        EXPECT_NEAR(toDb(rms(difference)), toDb(each * std::sqrt(2.0)), 0.4) << color;
        EXPECT_NEAR(toDb(rms(hiss[1])), toDb(each * std::hypot(1, tubeGain)), 0.4) << color;
    }
}

} // namespace
} // namespace qlm::test
