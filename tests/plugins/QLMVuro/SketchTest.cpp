/*
 * Checks the curves and beat marks that the parameter sketch draws, and its conversions between
 * note and hertz. The fixture shows a sketch of fixed size in a test window, feeds it a full set
 * of parameter values, and reads the layers' path points back as fractions of the drawing square.
 * Those points are held against simple gain formulas. The conversions are static and are tested
 * without a window.
 */
#include "plugins/QLMVuro/src/ui/QLMVuroParameterSketch.h"

#include "plugins/QLMVuro/commons/QLMVuroParameters.h"
#include "tests/support/ui/TestWindow.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace qlm::vuro {
namespace {

using Settings = QLMParameterSketch::Conversion;

// Starts from each parameter's default and overwrites the ones given. The array is indexed by
// parameter ID, so the table has to be in ID order.
std::array<float, kPidCount> valuesWith(const Settings& settings) {
    std::array<float, kPidCount> values{};
    std::ranges::transform(kParameters, values.begin(), &QLMParameterSpec::defaultValue);
    for (const auto& [pid, value] : settings)
        values.at(static_cast<size_t>(pid)) = value;
    return values;
}

// Zero at whole numbers and 1 half way between, repeating every cycle: 0.25 gives 0.5. The cosine
// below has the same zeros and peaks, so the two can be swapped in the cases.
double triangle(double x) {
    return 2 * std::abs(x - std::round(x));
}

double cosine(double x) {
    return 0.5 - 0.5 * std::cos(2 * std::numbers::pi * x);
}

/// The curves get a square of 100 by 84 points, at (6, 14).
struct VuroSketch : testing::Test {
    // Indices of the sketch's sublayers, in the order in which it adds them.
    enum Layer { kZeroLine, kBeat, kHalfBeat, kRight, kLeft };

    VuroSketch() { window.show(sketch); }

    // Each call begins from the defaults again, so a case is not affected by the settings of the
    // one before.
    void show(const Settings& settings) {
        sketch.updateWithParameterValues(valuesWith(settings), std::array<uint8_t, kPidCount>{}, true);
        window.settle();
    }

    const ui::ShapeLayer& shape(Layer layer) {
        return dynamic_cast<const ui::ShapeLayer&>(*sketch.layer().sublayers().at(layer));
    }

    /// In fractions of the square.
    std::vector<ui::Point> pointsOf(Layer layer) {
        // The square is centred in the 112 by 112 view: 6 + 100 + 6 across and 14 + 84 + 14 up.
        // Other sizes here would need other numbers in the conversion.
        std::vector<ui::Point> points;
        for (const ui::Path::Element& element : shape(layer).path().elements())
            points.push_back({(element.point.x - 6) / 100, (element.point.y - 14) / 84});
        return points;
    }

    // The sketch is given the config and shown in the window, so it is declared last and destroyed
    // before both.
    const QLMConfig config{{}, kParameters};
    test::TestWindow window{ui::Size{112, 112}};
    ParameterSketch sketch{{0, 0, 112, 112}, config, 48000, 1024};
};

// With 128 points spaced by 1/127 none falls on the middle, and the highest triangle value is 2 *
// 63 / 127 = 126/127. The stretched case multiplies by 127/126 so that the narrow peak still
// reaches 1. In the skewed case both slopes meet at x = 0.25, where 4 * 0.25 and 0.75 / 0.75 are
// both 1. The right channel's delay is the sum of 90 and 45 degrees, or 0.375 of a cycle.
TEST_F(VuroSketch, DrawsTheGainOfEachChannel) {
    const struct {
        const char* name;
        Settings settings;
        Layer layer;
        double (*gain)(double phase);
    } cases[]{
        {"no depth", {{kDepth, 0}, {kBias, 10}}, kLeft, [](double) { return 1.0; }},
        {"triangle", {{kWave, 0}}, kLeft, triangle},
        {"cosine", {}, kRight, cosine},
        {"square", {{kWave, 100}}, kLeft, [](double x) { return std::round(triangle(x)); }},
        {"half depth", {{kDepth, 50}}, kLeft, [](double x) { return 0.5 + 0.5 * cosine(x); }},
        {"narrow", {{kBias, 25}}, kLeft, [](double x) { return std::pow(cosine(x), 10); }},
        {"narrowest, stretched",
         {{kBias, 0}, {kWave, 0}},
         kLeft,
         [](double x) { return std::pow(triangle(x) * 127 / 126, std::pow(10, 1.9375)); }},
        {"skewed",
         {{kWave, 0}, {kSymmetry, 25}},
         kLeft,
         [](double x) { return std::min(4 * x, (1 - x) / 0.75); }},
        {"left ignores the stereo phase",
         {{kPhaseOffset, 90}, {kStereoPhase, 45}},
         kLeft,
         [](double x) { return cosine(x - 0.25); }},
        {"right is later still",
         {{kPhaseOffset, 90}, {kStereoPhase, 45}},
         kRight,
         [](double x) { return cosine(x - 0.375); }},
    };
    for (const auto& [name, settings, layer, gain] : cases) {
        show(settings);
        const std::vector<ui::Point> points = pointsOf(layer);
        ASSERT_EQ(points.size(), 128U) << name;
        // The second point may have been pulled down to the trough.
        for (size_t i = 2; i < points.size(); ++i)
            ASSERT_NEAR(points[i].y, gain(points[i].x), 0.01) << name << " at " << i;
    }
}

TEST_F(VuroSketch, MarksTheBeatOnlyWhileFollowingTheTempo) {
    show({{kRateMode, 0}, {kSymmetry, 80}, {kBias, 25}});
    // The place on the rising side where the gain reaches one half. A bias of 25 is an exponent of
    // 10, and 0.5 to the power 0.1 is about 0.933, which gives 0.8 * 0.933 = 0.746. The half beat
    // lies 0.5 earlier, at 0.246.
    const double beat = 0.8 * std::pow(0.5, 0.1);
    EXPECT_FALSE(shape(kBeat).isHidden() || shape(kHalfBeat).isHidden());
    EXPECT_NEAR(pointsOf(kBeat).at(0).x, beat, 1e-5);
    EXPECT_NEAR(pointsOf(kHalfBeat).at(1).x, beat - 0.5, 1e-5);

    show({{kRateMode, 1}});
    EXPECT_TRUE(shape(kBeat).isHidden() && shape(kHalfBeat).isHidden());
}

// Note 7.9 counts as 7: at tempo 90 that gives 2 Hz. Results are held to the target's range, so a
// fast note at tempo 300 stops at 20 Hz, and a rate of zero gives note 0. A NaN note still yields
// a usable rate. In the tie, 1 Hz at tempo 105 lasts 1.75 beats, exactly between 2 and 1.5. An
// unknown name changes nothing.
TEST(VuroConversions, KeepTheSpeed) {
    const struct {
        const char* name;
        Settings from;
        Settings to;
    } cases[]{
        {"NoteToHertz", {{kTempo, 90}, {kNote, 7.9F}}, {{kRateMode, 1}, {kRate, 2}}},
        {"NoteToHertz", {{kTempo, 300}, {kNote, 15}}, {{kRateMode, 1}, {kRate, 20}}},
        {"NoteToHertz", {{kTempo, 120}, {kNote, NAN}}, {{kRateMode, 1}, {kRate, 0.5F}}},
        {"HertzToNote", {{kTempo, 120}, {kRate, 2}}, {{kRateMode, 0}, {kNote, 6}}},
        {"HertzToNote", {{kTempo, 120}, {kRate, 0}}, {{kRateMode, 0}, {kNote, 0}}},
        {"HertzToNote", {{kTempo, 30}, {kRate, 20}}, {{kRateMode, 0}, {kNote, 15}}},
        // Half way between a half note and a dotted quarter.
        {"HertzToNote", {{kTempo, 105}, {kRate, 1}}, {{kRateMode, 0}, {kNote, 3}}},
        {"Unknown", {}, {}},
    };
    for (const auto& [name, from, to] : cases)
        EXPECT_EQ(ParameterSketch::performParameterConversion(name, valuesWith(from)), to) << name;
}

} // namespace
} // namespace qlm::vuro
