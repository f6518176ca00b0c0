/*
 * Drives the Corvalane plug-in through its window and reads back what was drawn. Settings go into
 * the PlugInRig, the WindowRig settles, and then the sketch's shape layers, the range cells or the
 * output meter are inspected. Curves are tested by turning path points back into decibels and
 * comparing them with formulas evaluated at the same frequencies. Parameters keep their values
 * between calls within a test, so later expectations build on earlier settings.
 */
#include "externals/Native-UI/controls/QLMRangeSlider.h"
#include "externals/Native-UI/window/QLMRangeControl.h"
#include "tests/plugins/QLMUx52/Formulas.h"
#include "tests/support/window/WindowRig.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

/// The sketch's floor: a whole square below the square.
constexpr double kFloorDb = -54;

struct CorvalaneWindow : testing::Test {
    // These values index the sublayers of the sketch's layer, so their order has to match the
    // order in which the sketch adds them.
    enum Shape { kUnityLine, kCurve, kListenCurve };

    // The map applies settings in alphabetical order of name, not in the order written at the
    // call. Nothing is reset first, so settings from earlier calls in the same test stay in force.
    // The window settles once, after the last value is in.
    void show(const std::map<std::string, double>& settings) {
        for (const auto& [name, value] : settings)
            rig.set(name, value);
        window.settle();
    }

    // The cast is to a reference, so a sublayer of another type throws instead of giving a null to
    // check.
    const ui::ShapeLayer& shape(Shape which) {
        return dynamic_cast<const ui::ShapeLayer&>(*window.ui().sketch()->layer().sublayers().at(which));
    }

    /// Of each point, from the middle of the square.
    std::vector<double> decibelsOf(Shape which) {
        // The inset square spans 36 dB from edge to edge with its middle at 0, so its edges lie at
        // plus and minus 18 dB. The floor of -54 dB is therefore one and a half heights below the
        // middle.
        const ui::Rect square = window.ui().sketch()->bounds().centeredSquare().inset(6, 4);
        std::vector<double> decibels;
        for (const ui::Path::Element& element : shape(which).path().elements())
            decibels.push_back((element.point.y - square.midY()) / square.height * 36);
        return decibels;
    }

    // Expects 64 points spaced evenly in pitch: point 0 is at 5 Hz, point 63 at 5 * 4000 = 20000
    // Hz, and each is about 1.14 times the one before. A wrong count leaves this helper early, but
    // the calling test carries on.
    void expectCurve(Shape which, const std::function<double(double hertz)>& expectedDb) {
        const auto decibels = decibelsOf(which);
        ASSERT_EQ(decibels.size(), 64U);
        for (size_t i = 0; i < decibels.size(); ++i) {
            const double hertz = 5 * std::pow(4000, double(i) / 63);
            // The expectation is held at the floor as well, so a cut deeper than -54 dB is
            // compared with the floor and not with its true value.
            EXPECT_NEAR(decibels[i], std::max(expectedDb(hertz), kFloorDb), 0.01) << hertz << " Hz";
        }
    }

    // The window is built on the rig, so the rig has to be declared first; it is then also
    // destroyed last.
    PlugInRig rig{"Corvalane"};
    WindowRig window{rig};
};

// The rows form a sequence, each starting from the range the previous one left. Typing 1500 for
// the high end of 1000 to 5000 pushes the low end down to 750, and typing 1000 for the low end
// then pushes the high end up to 2000.
TEST_F(CorvalaneWindow, EachEndOfARangePushesTheOtherAnOctaveAway) {
    const struct {
        const char *end, *typed;
        float low, high;
    } steps[]{{"High", "5000", 100, 5000},
              {"Low", "1000", 1000, 5000},
              {"High", "1500", 750, 1500},
              {"Low", "1000", 1000, 2000}};
    for (const std::string pair : {"Tilt", "Filter"}) {
        show({{pair + " Range Low", 100}});
        for (const auto& [end, typed, low, high] : steps) {
            window.enter(pair + "Range" + end, typed);
            window.settle();
            EXPECT_EQ(std::pair(rig.get(pair + " Range Low"), rig.get(pair + " Range High")),
                      std::pair(low, high));
            // The cells have to show the pushed end too, not just the one that was typed.
            EXPECT_EQ(std::pair(window.shown(pair + "RangeLow"), window.shown(pair + "RangeHigh")),
                      std::pair(low, high));
        }
        // The high end is still 2000 from the last row. Setting the parameter directly may leave
        // less than an octave between the ends, where the typed entries above would have pushed
        // the other end.
        show({{pair + " Range Low", 1900}});
        EXPECT_EQ(rig.get(pair + " Range High"), 2000) << "automation is not held to the rule";
    }
}

TEST_F(CorvalaneWindow, ARangeBarMovesBothEndsByTheSameInterval) {
    for (const std::string pair : {"Tilt", "Filter"}) {
        // 200 to 1600 is a ratio of 8, or three octaves, and the drag has to preserve that ratio
        // rather than the difference in hertz.
        show({{pair + " Range Low", 200}, {pair + " Range High", 1600}});
        const QLMRangeSlider& range = window.cell(pair + "RangeLow").range()->rangeSlider();
        // The slider's frame is in the coordinates of the range control, while the drag takes
        // window coordinates, hence the conversion.
        const ui::Point bar = range.convertToWindow(range.slider().frame().center());
        window.drag(bar, {bar.x + 30, bar.y});
        window.settle();
        // Proves that the drag moved the range by more than an octave; without this the ratio
        // check would also pass if nothing had moved.
        EXPECT_GT(rig.get(pair + " Range Low"), 400) << pair;
        EXPECT_NEAR(rig.get(pair + " Range High") / rig.get(pair + " Range Low"), 8, 0.1) << pair;
    }
}

TEST_F(CorvalaneWindow, TheOutputSliderMetersTheSoundEvenWithTheSketchHidden) {
    auto& slider = static_cast<QLMVerticalSlider&>(window.cell("OutputGain").primaryControl());
    // Plays two seconds of a 1 kHz sine at the given level and returns the height of the meter's
    // bar afterwards.
    const auto barAfter = [&](double levelDb) {
        window.play({sine(96000, 1000, 48000, fromDb(levelDb))});
        return slider.scalarIndicator().frame().height;
    };
    show({{"Output Gain", -6}});
    // A level far above full scale gives the reference height. Later heights are divided by it, so
    // the expected ratios don't depend on the slider's size in points.
    const double full = barAfter(30);
    // Taken while the signal is overloaded, to be compared with the paint after quieter signals.
    const ui::Paint clipped = slider.scalarIndicator().background();
    ASSERT_GT(full, 100);

    // Clicking the sketch hides it. The levels that follow check that the meter keeps moving
    // without it.
    window.clickOn(*window.ui().sketch());
    EXPECT_NEAR(barAfter(-6) / full, 0.4765, 0.01);
    EXPECT_NEAR(barAfter(-18) / full, 0.323, 0.01);
    EXPECT_NE(slider.scalarIndicator().background(), clipped);
    EXPECT_EQ(barAfter(-200), 0);
}

TEST_F(CorvalaneWindow, TheCurveStaysCentredAndTheLoudnessModeMovesItsZero) {
    const Tilt tilt{6, 100, 15000};
    show({{"Tilt Gain", tilt.gain}, {"Tilt Range Low", tilt.low}, {"Tilt Range High", tilt.high}});
    for (const Tilt::Mode mode : {Tilt::kAuto, Tilt::kNorm, Tilt::kTreble, Tilt::kBass}) {
        show({{"Tilt Loudness Mode", mode}});
        // Subtracting 6 takes off the tilt's own gain, which centres the curve. The expectation is
        // the same for each mode; what the mode moves is the unity line, checked next.
        expectCurve(kCurve, [&](double hertz) { return tilt.curveDb(hertz) - 6; });
        EXPECT_NEAR(decibelsOf(kUnityLine).at(0), -6 - tilt.offsetDb(mode, 128, 22050), 0.01) << mode;
    }
}

TEST_F(CorvalaneWindow, DrawsCutsResonanceAndTheBandBeingListenedTo) {
    const Tilt tilt{-3, 20, 20000};
    // Both cuts share one formula whose argument passes 1 on the side being cut: 50 Hz gives 100 /
    // 50 = 2 here, and 8000 Hz gives 8000 / 4000 = 2 for the high cut. The low slope is not set
    // below, so the 12 relies on the parameter's default.
    const auto lowCut = [](double hertz) { return idealCut(100 / hertz, 12); };
    const auto cuts = [&](double hertz) { return lowCut(hertz) * idealCut(hertz / 4000, 27); };
    show({{"Tilt Gain", tilt.gain},
          {"Filter Range Low", 100},
          {"Filter Resonance Low", 18},
          {"Filter Range High", 4000},
          {"Filter Slope High", 27}});
    // Cuts and bell are linear gains, so they are multiplied before the conversion to decibels.
    // The 3 added takes off the tilt gain of -3, keeping the curve centred.
    expectCurve(kCurve, [&](double hertz) {
        return tilt.curveDb(hertz) + 3 + toDb(cuts(hertz) * std::abs(bell(warped(hertz, 100), 18, 2)));
    });
    EXPECT_NEAR(decibelsOf(kUnityLine).at(0), 3 - tilt.autoDb(128, 22050, cuts), 0.01);
    EXPECT_TRUE(shape(kListenCurve).isHidden());

    // Listening dims the main curve and shows what the low cut removes, 1 - lowCut, still tilted
    // but without the bell or the high cut.
    show({{"Filter Listen Low", 1}});
    EXPECT_FALSE(shape(kListenCurve).isHidden());
    EXPECT_NEAR(shape(kCurve).opacity(), 0.3, 1e-6);
    expectCurve(kListenCurve,
                [&](double hertz) { return tilt.curveDb(hertz) + 3 + toDb(1 - lowCut(hertz)); });
}

TEST_F(CorvalaneWindow, EveryPointIsFiniteWhenNothingIsLeft) {
    // With the high cut left at its default nothing is removed, so the listen curve has a gain of
    // zero, which has no finite level in decibels. It has to be drawn at the floor.
    show({{"Filter Listen High", 1}, {"Filter Resonance High", 18}});
    expectCurve(kCurve, [](double) { return 0; });
    expectCurve(kListenCurve, [](double) { return kFloorDb; });

    // A low cut at 24000 Hz and a high cut at 4 Hz leave no band between them. The curve must rest
    // on the floor, and the unity line must stay finite and near the middle; a NaN would fail the
    // comparison below.
    show({{"Tilt Gain", 12},
          {"Filter Range Low", 24000},
          {"Filter Slope Low", 48},
          {"Filter Range High", 4},
          {"Filter Slope High", 48}});
    expectCurve(kCurve, [](double) { return kFloorDb; });
    EXPECT_LT(std::abs(decibelsOf(kUnityLine).at(0)), 12);
}

// Saves pictures without comparing them to a reference. Its one expectation is that the click on
// the listen button reached the parameter.
TEST(CorvalanePictures, MainViewAndDrawersInBothThemes) {
    PlugInRig rig("Corvalane");
    rig.set("Tilt Gain", 4).set("Tilt Range Low", 200).set("Tilt Range High", 4000);
    rig.set("Filter Range Low", 40).set("Filter Resonance Low", 9).set("Filter Range High", 12000);
    WindowRig window(rig, 2);
    for (const std::string theme : {"first", "second"}) {
        window.settle();
        window.play({noise(24000, 0.2)});
        window.savePicture("Corvalane-main-" + theme);
        window.clickOn(*window.ui().powerBox().gear());
        window.settle();
        window.clickOn("FilterListenLow");
        window.settle();
        EXPECT_EQ(rig.get("Filter Listen Low"), 1);
        window.savePicture("Corvalane-advanced-" + theme);
        // Listening is switched off again, and the presets are closed by a second press of the
        // same shortcut, before the last shortcut changes the theme for the next round.
        window.clickOn("FilterListenLow");
        window.shortcut('p');
        window.settle();
        window.savePicture("Corvalane-presets-" + theme);
        window.shortcut('p');
        window.shortcut('t');
    }
}

} // namespace
} // namespace qlm::test
