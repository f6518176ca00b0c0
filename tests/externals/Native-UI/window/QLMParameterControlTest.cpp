/*
 * Checks single parameter cells, and the range bar that joins two of them, by their geometry,
 * their values and the reports they send. CellRecorder is both the delegate and the receiver of
 * the action, and writes everything into one list, so the order of values and interaction states
 * can be compared as well. A test shows a cell, acts on it directly or through the window's mouse,
 * and then takes the reports.
 */
#include "externals/Native-UI/window/QLMParameterControl.h"

#include <set>
#include <typeindex>

#include <gmock/gmock.h>

#include "externals/Native-UI/controls/QLMGlowingBooleanControl.h"
#include "externals/Native-UI/controls/QLMRangeSlider.h"
#include "externals/Native-UI/window/QLMRangeControl.h"
#include "tests/externals/Native-UI/controls/ControlRecorder.h"
#include "tests/externals/Native-UI/controls/SampleParameters.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using ui::Rect;

/// Stands where the window would.
struct CellRecorder : testing::Test, QLMParameterControlDelegate {
    // Delegate and action are set before the cell is shown, so a report made while it enters the
    // window would be recorded too.
    void watch(QLMParameterControl& cell) {
        cell.setDelegate(this);
        cell.setAction(
            [this](QLMParameterControl& sender) { note(sender, sys::formatShortest(sender.floatValue())); });
        window.show(cell);
    }
    void note(QLMParameterControl& cell, const std::string& report) {
        reports.push_back(cell.parameter().name + " " + report);
    }
    // Empties the list as it returns it, so that an expectation covers what has happened since the
    // last call.
    Reports take() { return std::exchange(reports, {}); }

    void didChangeInteractionState(QLMParameterControl& cell, QLMInteractionState state,
                                   const ui::MouseEvent*) override {
        note(cell, nameOf(state));
    }
    void parameterControlHasRequestedDocumentation(QLMParameterControl& cell) override {
        note(cell, "manual");
    }
    // These three leave no trace in the reports, so an empty list does not prove that they were
    // not called.
    void parameterControlDidTapMeaninglessly(QLMParameterControl&) override {}
    void wantsToPerformStaticConversionNamed(QLMParameterControl&, const std::string&) override {}
    void wantsToDisplayModal(QLMParameterControl&, ui::View&) override {}

    TestWindow window{{300, 300}, 2};
    Reports reports;
};

struct QLMParameterControlTest : CellRecorder {
    // Builds a new cell from the current state of parameter and lets the old one go. Some tests
    // change parameter after this call and expect the cell to follow, so the member has to outlive
    // the cell; being declared before it ensures that.
    QLMParameterControl& show(const Rect& frame = {0, 0, 64, 234}, const Rect& labelFrame = {}) {
        cell = QLMParameterControl::create(frame, labelFrame, parameter);
        watch(*cell);
        return *cell;
    }
    // Works for a cell whose control is a vertical slider; with another class the cast throws
    // std::bad_cast.
    std::string readout() {
        return dynamic_cast<QLMVerticalSlider&>(cell->primaryControl()).readout().text().string();
    }

    QLMParameter parameter = parameterFor(kPercentRow);
    std::unique_ptr<QLMParameterControl> cell;
};

// Expected frames are in the cell's own coordinates, so its origin of 7, 9 does not appear in
// them. In the first case the label covers y = 8 to 26 and the slider starts where it ends. A
// close label has the control's frame moved down by 28 points: 14 becomes -14. Heights 26 and 27
// lie on both sides of a limit: the lower slider fills its cell, the higher one leaves 2 points
// above and below.
TEST_F(QLMParameterControlTest, DividesItselfBetweenControlAndLabel) {
    using enum QLMLabelDisplay;
    const struct {
        QLMControlType type;
        bool horizontal;
        QLMLabelDisplay display;
        double height;
        Rect slider, label;
    } cases[] = {
        {QLMControlType::kSlider, false, kBelow, 100, {2, 26, 196, 66}, {2, 8, 196, 18}},
        {QLMControlType::kSlider, true, kBelow, 100, {20, 14, 162, 82}, {2, 8, 196, 18}},
        {QLMControlType::kSlider, true, kCloseBelow, 100, {20, 14, 162, 82}, {20, -14, 162, 82}},
        {QLMControlType::kSlider, true, kHidden, 26, {20, 0, 162, 26}, {}},
        {QLMControlType::kSlider, true, kHidden, 27, {20, 2, 162, 23}, {}},
        {QLMControlType::kNumber, true, kHidden, 100, {2, 2, 196, 96}, {2, -26, 196, 96}},
    };
    for (const auto& c : cases) {
        parameter.controlType = c.type;
        parameter.horizontal = c.horizontal;
        parameter.labelDisplay = c.display;
        show({7, 9, 200, c.height});
        EXPECT_EQ(cell->primaryControl().frame(), c.slider);
        EXPECT_EQ(cell->rLabel(), c.label);
    }

    // With a label frame of its own, the cell grows to the union of both frames: x from 10 to 90
    // and y from 30 to 150. The parts are then moved by its origin, so the slider at 20, 50 lands
    // at 10, 20.
    show({20, 50, 60, 100}, {10, 30, 80, 20});
    EXPECT_EQ(cell->frame(), (Rect{10, 30, 80, 120}));
    EXPECT_EQ(cell->rSlider(), (Rect{10, 20, 60, 100}));
    EXPECT_EQ(cell->rLabel(), (Rect{0, 0, 80, 20}));
}

TEST_F(QLMParameterControlTest, EachControlTypeHasItsOwnClassAndThePowerSwitchGlows) {
    std::set<std::type_index> classes;
    // Counts through the enumerators by number, which needs kPreset to stay the last one and the
    // values to have no gaps.
    for (int type = 0; type <= static_cast<int>(QLMControlType::kPreset); ++type) {
        parameter.controlType = static_cast<QLMControlType>(type);
        // Held by reference to the base, so that typeid gives the class of the actual object.
        // Types that shared a class would add nothing to the set.
        const QLMFloatControl& control = show().primaryControl();
        classes.insert(typeid(control));
    }
    EXPECT_EQ(classes.size(), 9U);

    // The loop has left the type at kPreset, so this also shows that the name decides before the
    // type does.
    parameter.codesafeName = "MasterOnOff";
    EXPECT_TRUE(dynamic_cast<QLMGlowingBooleanControl*>(&show().primaryControl()));
}

// 12.34 is rounded to the parameter's step of a tenth, and 400 is held at the maximum of 100.
// After setImmutableFloatValue the later 30 has no effect. None of this may reach the action,
// since setting a value from code is not an act of the user.
TEST_F(QLMParameterControlTest, MakesValuesLegalWithoutReportingThem) {
    EXPECT_EQ(show().floatValue(), 50);
    cell->setFloatValue(12.34F);
    EXPECT_FLOAT_EQ(cell->floatValue(), 12.3F);
    cell->setFloatValue(400);
    EXPECT_EQ(cell->floatValue(), 100);
    cell->setImmutableFloatValue(0);
    cell->setFloatValue(30);
    EXPECT_EQ(cell->floatValue(), 0);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(QLMParameterControlTest, ReadsTypedNumbers) {
    static constexpr auto kRow = rows::tenths("Any", -10, 5000, 7, "");
    parameter = parameterFor(kRow);
    show();
    // Point and comma both serve as the decimal sign, and k multiplies by a thousand. Text that
    // makes no number, such as a lone k or two separators, counts as 0. The range is applied last:
    // 9k is 9000 and ends at 5000.
    const std::pair<const char*, const char*> cases[] = {{"2.5k", "2500"}, {"1,5", "1.5"}, {"k", "0"},
                                                         {"-3", "-3"},     {".5", "0.5"},  {"4.", "4"},
                                                         {"1.2,3", "0"},   {"9k", "5000"}};
    for (const auto& [typed, value] : cases) {
        cell->setStringValue(typed);
        EXPECT_THAT(take(), ElementsAre("Any " + std::string(value), "Any discrete")) << typed;
    }

    // 3 is not among the entries, and the result is the first of them, not a neighbour such as 2
    // or 4.
    parameter.textEntryNumbers = {{1, 2, 4, 8}};
    cell->setStringValue("3");
    EXPECT_EQ(cell->floatValue(), 1);
}

// Typed text is a passing display: it is refused without focus, and losing the focus brings back
// the text of the value, which the typing has not changed.
TEST_F(QLMParameterControlTest, ShowsTypingOnlyWhileFocused) {
    show().setTransientStringValue("7");
    EXPECT_THAT(readout(), StartsWith("50"));

    cell->setFocused(true);
    cell->setTransientStringValue("7");
    EXPECT_EQ(readout(), "7");
    EXPECT_EQ(cell->primaryControl().highlight().opacity(), 1);

    cell->setFocused(false);
    EXPECT_THAT(readout(), StartsWith("50"));
    EXPECT_EQ(cell->primaryControl().highlight().opacity(), 0);
}

TEST_F(QLMParameterControlTest, TapsMeasureIntervalsUnderFiveSeconds) {
    EXPECT_FALSE(show().tap());
    parameter.tap = true;
    cell->setTapConversion([](double seconds) { return static_cast<float>(10 / seconds); });
    // The first tap has nothing to measure from. The second comes after 0.5 s and gives 10 / 0.5 =
    // 20. The third comes too late and just starts a new interval, from which the fourth gives 10
    // / 2 = 5. A tap without a report still returns true.
    for (const double pause : {0.0, 0.5, 5.5, 2.0}) {
        window.advance(pause);
        EXPECT_TRUE(cell->tap());
    }
    EXPECT_THAT(take(), ElementsAre("Depth 20", "Depth discrete", "Depth 5", "Depth discrete"));

    cell->primaryControl().setPreventInteraction(true);
    EXPECT_FALSE(cell->tap());
}

TEST_F(QLMParameterControlTest, OnlyTwoValuedParametersToggle) {
    EXPECT_FALSE(show().toggleBooleanControl());

    static constexpr auto kRow = rows::toggle("Sync", rows::kOff);
    parameter = parameterFor(kRow, QLMUnit::kIndexed);
    EXPECT_TRUE(show().toggleBooleanControl());
    EXPECT_TRUE(cell->toggleBooleanControl());
    EXPECT_THAT(take(), ElementsAre("Sync 1", "Sync discrete", "Sync 0", "Sync discrete"));
}

// Holds are told apart by name. Lifting "Absolute" leaves the one by "Clump" in force, and lifting
// a name that holds nothing changes nothing.
TEST_F(QLMParameterControlTest, StaysDimmedUntilTheLastHoldIsLifted) {
    show().setDimmed(true, 1000, "Absolute");
    cell->setDimmed(true, 0, "Clump");
    cell->setDimmed(false, 1000, "Absolute");
    cell->setDimmed(false, 10, "Unknown");
    EXPECT_EQ(cell->alpha(), 0.2);
    cell->setDimmed(false, 0, "Clump");
    EXPECT_EQ(cell->alpha(), 1);
    EXPECT_FALSE(cell->primaryControl().dimmed());
}

TEST_F(QLMParameterControlTest, APressOnTheLabelDrivesTheControlAndOneOnTheControlCountsOnce) {
    // The slider lies from y = 26 to 226, so its travel is from 46 to 206.
    show();
    // The press at y = 10 is below the travel and gives 0; the end at 86 gives (86 - 46) / 160 =
    // 25 per cent. The click at 166 gives 120 / 160 = 75. The value is reported before the
    // beginning of the interaction.
    window.drag({30, 10}, {30, 86});
    EXPECT_THAT(take(), ElementsAre("Depth 0", "Depth began", "Depth 25", "Depth ended"));
    window.click({30, 166});
    EXPECT_THAT(take(), ElementsAre("Depth 75", "Depth began", "Depth ended"));

    window.rightClick({30, 166});
    window.chooseMenuItem("Read about Depth");
    EXPECT_THAT(take(), ElementsAre("Depth manual"));
    EXPECT_EQ(window.toolTipAt({30, 166}), "Depth");
}

TEST_F(QLMParameterControlTest, TheBorderFollowsTheTheme) {
    parameter.border = {false, false, false, true};
    show();
    EXPECT_NEAR(window.colorAt({1.25, 30}).red, 0.8, 0.01);
    // Takes effect on the cell already shown, so the border's colour has to be looked up anew and
    // not kept from the first drawing.
    const DarkTheme dark;
    EXPECT_NEAR(window.colorAt({1.25, 30}).red, 1, 0.01);
}

/// Two ends on top of each other, both 2 points to the per cent, with the bar across them.
struct QLMRangeControlTest : CellRecorder {
    static QLMParameter end(const char* name, float initial, QLMRangeEnd range) {
        QLMParameter parameter = parameterFor(kPercentRow);
        parameter.name = name;
        parameter.horizontal = true;
        parameter.initialValue = initial;
        parameter.range = range;
        parameter.tickmarks = {25, 75};
        return parameter;
    }
    // The bar gets plain pointers to the ends, which the fixture goes on owning. It is fitted to
    // their values before anybody listens, so the setup leaves no reports.
    QLMRangeControlTest() {
        bar->setLow(low.get());
        bar->setHigh(high.get());
        bar->setInteractive(true);
        bar->updateRangeAnimated(false);
        for (QLMParameterControl* cell :
             {low.get(), high.get(), static_cast<QLMParameterControl*>(bar.get())})
            watch(*cell);
    }

    static constexpr Rect kFrame{0, 0, 266, 48};
    QLMParameter lowEnd = end("low", 20, {.low = true, .limit = 50});
    QLMParameter highEnd = end("high", 70, {.low = false, .limit = 50});
    std::unique_ptr<QLMParameterControl> low = QLMParameterControl::create(kFrame, {}, lowEnd);
    std::unique_ptr<QLMParameterControl> high = QLMParameterControl::create(kFrame, {}, highEnd);
    // Made from highEnd as well, so a report by the bar itself would appear as one more "high".
    // Declared after the ends, it is destroyed before them.
    std::unique_ptr<QLMRangeControl> bar = QLMRangeControl::create({0, 19, 266, 14}, {}, highEnd);
};

TEST_F(QLMRangeControlTest, DraggingTheBarMovesBothEndsWithinTheirLimits) {
    // 20 points to the right are 10 per cent, so 70 and 20 become 80 and 30. At x = 60 the pointer
    // is 60 points left of the press, or 30 per cent: high would be 40 and stops at its limit of
    // 50, low would be -10 and stops at 0. Option held at the release resets nothing.
    window.press({120, 26});
    EXPECT_THAT(take(), ElementsAre("high began", "low began"));
    window.moveTo({140, 26});
    EXPECT_THAT(take(), ElementsAre("high 80", "low 30"));
    window.moveTo({60, 26});
    window.release(ui::kOption);
    EXPECT_THAT(take(), ElementsAre("high 50", "low 0", "high ended", "low ended"));

    bar->updateRangeAnimated(true);
    EXPECT_EQ(bar->rangeSlider().slider().frame(), (Rect{4, 3.25, 108, 8}))
        << "half of the bar's own 216 points";
}

TEST_F(QLMRangeControlTest, OptionClickResetsBothEndsAndAnEndMayBeGone) {
    // Both ends are moved off their initial 20 and 70, so that the reset has something to change.
    // These calls do not show up in the reports.
    low->setFloatValue(5);
    high->setFloatValue(95);
    window.press({120, 26}, ui::kOption);
    EXPECT_THAT(take(), ElementsAre("high 70", "low 20"));
    window.moveTo({121, 26});
    window.release(ui::kOption);
    EXPECT_THAT(take(), ElementsAre()) << "letting go of the key first begins no drag";

    // Destroys an end to which the bar was given a pointer. The bar has to notice this, and a
    // click then reports for the remaining end alone.
    low.reset();
    bar->updateRangeAnimated(true);
    window.click({120, 26});
    EXPECT_THAT(take(), ElementsAre("high began", "high ended"));
}

} // namespace
} // namespace qlm::test
