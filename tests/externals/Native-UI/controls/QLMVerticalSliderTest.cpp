/*
 * Checks a slider with a pill shaped handle on a track, and the range slider built on it. A test
 * adjusts parameter, calls show() to build a slider from it, then drives the window and compares
 * reports, handle position and readout. The handle glides, so its model position changes at once
 * while its presentation follows as the clock moves; a test settles the window before it relies on
 * where the pill is. On the default track a value v lies at y = 20 + 1.6 * v.
 */
#include "externals/Native-UI/controls/QLMVerticalSlider.h"

#include <cmath>

#include <gmock/gmock.h>

#include "externals/Native-UI/controls/QLMGlyphs.h"
#include "externals/Native-UI/controls/QLMRangeSlider.h"
#include "platform/system/RunLoop.h"
#include "tests/externals/Native-UI/controls/ControlRecorder.h"
#include "tests/externals/Native-UI/controls/SampleParameters.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {
namespace {

using testing::ElementsAre;
using ui::Rect;

/// By default 0 to 100 % over the 160 points from y = 20 to y = 180, with the handle at 100.
struct QLMVerticalSliderTest : testing::Test {
    // Builds a new slider from the current parameter and lets go of the previous one, so
    // references from an earlier call are dead. Setting the initial value is not reported: the
    // lists the tests take begin with the first mouse action.
    template <typename Slider = QLMVerticalSlider>
    Slider& show(const Rect& frame = {0, 0, 60, 200}) {
        slider = QLMFloatControl::create<Slider>(frame, parameter);
        recorder.watch(*slider);
        slider->setFloatValue(parameter.initialValue);
        window.show(*slider);
        return static_cast<Slider&>(*slider);
    }
    std::string readout() { return slider->readout().text().string(); }
    static std::string percent(const char* number) { return number + std::string(glyph::kPercent); }

    TestWindow window{{200, 200}, 2};
    QLMParameter parameter = parameterFor(kPercentRow);
    ControlRecorder recorder;
    // Declared last and so destroyed first, while the recorder that watches it and the window that
    // shows it still exist.
    std::unique_ptr<QLMVerticalSlider> slider;
};

TEST_F(QLMVerticalSliderTest, Geometry) {
    show();
    EXPECT_EQ(slider->readoutBulb().bounds(), (Rect{-16, 78, 92, 40}));
    EXPECT_EQ(slider->readoutBulb().presentation().position, (ui::Point{30, 100}));
    EXPECT_EQ(slider->trackRail(), (Rect{15.5, 20, 28, 160}));

    parameter.horizontal = true;
    EXPECT_EQ(show({0, 0, 200, 60}).trackRail(), (Rect{14, 16, 172, 28}));

    parameter.unit = QLMUnit::kNote;
    // A note slider has its track higher up, at y = 1 and not 16, and the handle goes with it to 1
    // + 28 / 2 = 15.
    EXPECT_EQ(show({0, 0, 200, 60}).trackRail(), (Rect{14, 1, 172, 28}));
    EXPECT_EQ(slider->readoutBulb().position(), (ui::Point{100, 15}));
}

TEST_F(QLMVerticalSliderTest, AClickOffThePillReportsAtOnceAndGlidesThere) {
    show();
    // (140.4 - 20) / 1.6 is 75.25, which becomes the whole step 75, so the handle comes to rest at
    // 140 and not under the mouse.
    window.click({30, 140.4});
    EXPECT_THAT(recorder.take(), ElementsAre("value 75", "began", "ended"));
    EXPECT_EQ(readout(), percent("75"));

    window.advance(0.1);
    EXPECT_THAT(slider->readoutBulb().presentation().position.y,
                testing::AllOf(testing::Gt(100), testing::Lt(140)));
    window.settle();
    EXPECT_EQ(slider->readoutBulb().presentation().position.y, 140);
    EXPECT_FALSE(sys::runloop::timeToNextCall()) << "nothing runs at rest";

    window.scroll({30, 140}, 3);
    EXPECT_EQ(slider->floatValue(), 75);
}

TEST_F(QLMVerticalSliderTest, ThePillIsDraggedByWhereItWasGrabbed) {
    show();
    // The pill is caught 5 points above its centre and keeps that distance: 121 puts the centre at
    // 116, which is 60. At 143 the centre would be 138, or 73.75, and Shift makes that 70.
    window.press({30, 105});
    window.moveTo({30, 121});
    window.moveTo({30, 143}, ui::kShift);
    window.moveTo({30, 900});
    window.release();
    EXPECT_THAT(recorder.take(), ElementsAre("began", "value 60", "value 70", "value 100", "ended"));
    EXPECT_EQ(slider->handleValue(), 180);
}

TEST_F(QLMVerticalSliderTest, AFineDragTakesSixPointsAStep) {
    show();
    // 60 points are 10 steps of 0.1, which add 1 to 50.
    window.drag({30, 100}, {30, 160}, ui::kCommand);
    EXPECT_FLOAT_EQ(slider->floatValue(), 51);

    // Command goes down half way: the value carries on from where it is.
    slider->setFloatValue(50);
    // The handle must be back at 100 before the next press, or the press would land beside the
    // pill and move it.
    window.settle();
    window.press({30, 100});
    window.moveTo({30, 132});
    // The first 32 points went at full speed, to 70. The 30 points back are 5 fine steps, 0.5 in
    // all, and give 69.5.
    window.moveTo({30, 102}, ui::kCommand);
    window.release();
    EXPECT_FLOAT_EQ(slider->floatValue(), 69.5F);

    // Above 1 kHz a step is 10 Hz.
    parameter = parameterFor(kFrequencyRow, QLMUnit::kHertz);
    parameter.initialValue = 2000;
    // The starting point is asked of the slider, so the press lands on the pill wherever 2000 Hz
    // lies on the track.
    const double y = show().handleValue();
    window.drag({30, y}, {30, y + 18}, ui::kCommand);
    EXPECT_FLOAT_EQ(slider->floatValue(), 2030);
}

TEST_F(QLMVerticalSliderTest, AValueFromOutsideWaitsForTheEndOfADrag) {
    show();
    window.press({30, 100});
    window.moveTo({30, 140});
    // The owner's value is kept aside while the mouse is down, so handle and readout stay at 75.
    // The release brings it in: 20 + 1.6 * 10 = 36.
    slider->setFloatValue(10);
    window.settle();
    EXPECT_EQ(slider->handleValue(), 140);
    EXPECT_EQ(readout(), percent("75"));

    window.release();
    EXPECT_EQ(slider->handleValue(), 36);
    EXPECT_EQ(readout(), percent("10"));
}

TEST_F(QLMVerticalSliderTest, AClickedValueNeverComesBackOverANewerOne) {
    show();
    window.click({30, 140});
    // The glide towards 75 is still running. Its end must not write 75 back over the 10 set here.
    slider->setFloatValue(10);
    window.settle();
    EXPECT_EQ(slider->floatValue(), 10);
    EXPECT_EQ(slider->handleValue(), 36);

    // The handle rests at 36, so this press is off the pill: it first sends the value to 75, and
    // the 40 points that follow add the remaining 25.
    window.drag({30, 140}, {30, 180});
    window.settle();
    EXPECT_EQ(slider->floatValue(), 100);
    EXPECT_EQ(slider->handleValue(), 180);
}

TEST_F(QLMVerticalSliderTest, CueSymbolsAndTicksSelectTheirValues) {
    // 25 puts the handle at y = 60, clear of the places clicked below, so the first click meets a
    // cue and not the pill.
    parameter.initialValue = 25;
    parameter.cueSymbols = {glyph::kGear, "_", glyph::kLogo};
    parameter.tickmarks = {77.5F};
    show();
    // Three symbols and one tick. The "_" has a rectangle too, and a click on it selects 50.
    ASSERT_EQ(slider->cueRects().size(), 4U);
    EXPECT_EQ(slider->cueRects()[0].rect, (Rect{9.5, 6, 40, 28}));
    EXPECT_EQ(slider->cueRects()[2].rect, (Rect{9.5, 166, 40, 28}));
    EXPECT_EQ(slider->cueRects()[3].rect, (Rect{8.5, 127, 42, 33}));

    // The second click comes while the handle still glides after the first.
    for (const double y : {170, 110, 135, 30})
        window.click({30, y});
    EXPECT_THAT(recorder.take(), testing::IsSupersetOf({"value 100", "value 50", "value 77.5", "value 0"}));
    window.settle();
    EXPECT_EQ(slider->handleValue(), 20);
}

TEST_F(QLMVerticalSliderTest, SurvivesAFaultyConfiguration) {
    parameter.cueSymbols = {"_", "_", "_"};
    // One value for three symbols. The third goes by its place, the top end, and selects 100,
    // while the bare track at 175 would give about 97.
    parameter.cueSymbolValues = {5};
    show();
    window.click({30, 175});
    EXPECT_EQ(slider->floatValue(), 100) << "a symbol without a value goes by its place";

    // A lone symbol has no second one to be spaced from. It stands for the minimum, where the bare
    // track at 25 would give about 3.
    parameter.cueSymbols = {"_"};
    parameter.cueSymbolValues.clear();
    show();
    window.click({30, 25});
    EXPECT_EQ(slider->floatValue(), 0);

    // There is no fine step to count, and a logarithmic scale cannot start at 0. The drag still
    // works in proportion at a sixth of the speed: 48 points are 30 % of the track, and 30 / 6 =
    // 5.
    parameter.fineGranularity = 0;
    parameter.logarithmic = true;
    show();
    window.drag({30, 100}, {30, 148}, ui::kCommand);
    EXPECT_FLOAT_EQ(slider->floatValue(), 55);

    // The track leaves 20 points free at either end, so a height of 40 gives it no length at all,
    // and a plain division by that length would not stay finite.
    show({0, 0, 60, 40});
    window.drag({30, 5}, {30, 35});
    EXPECT_TRUE(std::isfinite(slider->floatValue()));
}

TEST_F(QLMVerticalSliderTest, TheTrackIsDrawnInTheCurrentTheme) {
    parameter.minorTickmarks = {25};
    parameter.displayTickmarks = {75};
    show();
    const auto gray = [&](double x, double y) { return window.colorAt({x, y}).red; };
    EXPECT_NEAR(gray(29.75, 40), 0.2, 0.01) << "the centre line";
    EXPECT_NEAR(gray(23.75, 180.25), 0.2, 0.01) << "an end cap";
    EXPECT_NEAR(gray(25.25, 60.25), 0.2, 0.01) << "a minor tick, on the left only";
    EXPECT_NEAR(gray(31, 60.25), 1, 0.01);
    EXPECT_NEAR(gray(33, 140.25), 0.52, 0.01) << "a display tick";
    // Two ticks are drawn but there is one cue rectangle: the display tick cannot be clicked.
    EXPECT_EQ(slider->cueRects().size(), 1U);

    // The slider is not shown again, so the change of theme alone has to make it draw its track in
    // the new gray.
    const DarkTheme dark;
    EXPECT_NEAR(gray(29.75, 40), 0.5, 0.01);
}

TEST_F(QLMVerticalSliderTest, TheScalarBarGrowsFromTheBottomAndIsEmptyAtOrBelowZero) {
    parameter.showsScalar = true;
    const ui::Layer& bar = show().scalarIndicator();
    // Shares of the 160 point track: 0.5 is 80 and anything above 1 stops at 160. NAN compares
    // false with everything, so it has to end up on the empty side along with zero and below.
    const std::pair<float, double> heights[] = {{0.5F, 80}, {1, 160},    {7, 160},
                                                {0, 0},     {-1e-6F, 0}, {NAN, 0}};
    for (const auto& [value, height] : heights) {
        slider->updateScalarIndicatorWithValue(value, 3, false, false);
        EXPECT_EQ(bar.frame(), (Rect{30.5, 20, 4.5, height})) << value;
    }
    slider->updateScalarIndicatorWithValue(1, 0, false, true);
    window.advance(0.11);
    EXPECT_EQ(bar.presentation().backgroundColor, ui::Color::rgb(0xCD5C5C));
}

TEST_F(QLMVerticalSliderTest, KnownUnitsBecomeGlyphs) {
    // The number is set 2 points larger than the 14 asked for, and the unit is replaced by a
    // single icon.
    const auto known = QLMVerticalSlider::formattedReadoutStringForValue("3.5", "kHz", 14).runs();
    ASSERT_EQ(known.size(), 2U);
    EXPECT_EQ(known[0].font.size(), 16);
    EXPECT_EQ(known[1].string, glyph::kKilohertz);
    EXPECT_EQ(known[1].font.name(), "QLM-Icons-Regular");

    // A value that is itself an icon keeps the plain 14 points, and a unit without a glyph stays
    // as letters in the condensed face.
    const auto other = QLMVerticalSlider::formattedReadoutStringForValue(glyph::kGear, "BPM", 14).runs();
    ASSERT_EQ(other.size(), 2U);
    EXPECT_EQ(other[0].font, QLMUITheme::theme().iconFontOfSize(14));
    EXPECT_EQ(other[1].font.name(), "HelveticaNeue-CondensedBold");
}

TEST_F(QLMVerticalSliderTest, ARangeSliderLaysItsBarBetweenTheEnds) {
    parameter.horizontal = true;
    auto& range = show<QLMRangeSlider>({0, 0, 200, 30});
    // The horizontal track runs from 14 over 172 points, so 21 lies at 14 + 36.12, about 50, and
    // 79 at about 150.
    range.updateForLow(21, 79, 0);
    EXPECT_EQ(range.slider().frame(), (Rect{50, 11.25, 100, 8}));
    EXPECT_EQ(range.spindleLo().frame(), (Rect{50, 11.25, 1, 12}));
    EXPECT_EQ(range.spindleHi().frame(), (Rect{149.5, 7.25, 1, 12}));

    // Pairing makes the end marks 2 points wide and 15 high and sets both at the same height. The
    // ends are laid out again by the next update.
    range.setPairing(true);
    range.updateForLow(21, 79, 0);
    EXPECT_EQ(range.spindleLo().frame(), (Rect{50, 7.25, 2, 15}));
    EXPECT_EQ(range.spindleHi().frame(), (Rect{148.5, 7.25, 2, 15}));

    window.press({100, 15});
    window.moveTo({110, 15});
    // The 0.2 s asked for is ignored while the mouse is down: the bar has its full 172 points at
    // once. The drag itself reports meta events and no values.
    range.updateForLow(0, 100, 0.2);
    EXPECT_EQ(range.slider().presentation().bounds.width, 172) << "no glide during a drag";
    window.release();
    EXPECT_THAT(recorder.take(), ElementsAre("meta down", "began", "meta drag", "meta up", "ended"));
}

} // namespace
} // namespace qlm::test
