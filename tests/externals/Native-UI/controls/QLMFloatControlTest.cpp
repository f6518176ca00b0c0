/*
 * Tests what the base control does for its subclasses: turning mouse events into hooks and
 * reports, stepping by arrow key, offering a context menu and placing the focus ring. A probe
 * subclass lists the hooks it receives, a recorder lists what the delegate and the action are
 * told, and the superview counts the presses passed on. Comparing these lists shows both what
 * happened and in which order. Taking the reports empties the recorder, but the list of hooks has
 * to be cleared by hand.
 */
#include "externals/Native-UI/controls/QLMFloatControl.h"

#include <gmock/gmock.h>

#include "tests/externals/Native-UI/controls/ControlRecorder.h"
#include "tests/externals/Native-UI/controls/SampleParameters.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {
namespace {

using enum QLMGranularityType;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::Key;

/// Writes down which hooks the base calls.
struct Probe : QLMFloatControl {
    using QLMFloatControl::animateHighlightToFrame;
    using QLMFloatControl::QLMFloatControl;

    void handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities) override {
        hooks.emplace_back("down");
        pressedAt = event.point;
    }
    void handleMouseDraggedWithEvent(const QLMEvent&, QLMGranularities granularities) override {
        const std::string name =
            std::array{"drag", "fine", "coarse"}.at(static_cast<size_t>(granularities.granIs));
        // "now" marks the single event on which the granularity changes, and later drags at the
        // same granularity go without it.
        hooks.push_back(granularities.changed ? "now " + name : name);
    }
    void handleMouseUpWithEvent(const QLMEvent&, QLMGranularities) override { hooks.emplace_back("up"); }

    Reports hooks;
    ui::Point pressedAt;
};

// Takes the place of the superview, so a press that the control does not keep can be noticed.
struct PressCounter : ui::View {
    using View::View;
    void mouseDown(const ui::MouseEvent&) override { ++presses; }
    int presses = 0;
};

struct QLMFloatControlTest : testing::Test {
    QLMFloatControlTest() {
        recorder.watch(*control);
        parent.addSubview(*control);
        window.show(parent);
    }

    static constexpr ui::Point kInside{130, 50};
    TestWindow window{ui::Size{200, 100}};
    // The tests change this after the control is built and expect the control to follow, so it
    // must outlive the control.
    QLMParameter parameter = parameterFor(kPercentRow);
    ControlRecorder recorder;
    PressCounter parent{{0, 0, 200, 100}};
    // Declared last and therefore destroyed first, while the recorder and the parameter it uses
    // still exist.
    std::unique_ptr<Probe> control = QLMFloatControl::create<Probe>({100, 40, 60, 30}, parameter);
};

TEST_F(QLMFloatControlTest, ADragFollowsTheModifierKeys) {
    window.press(kInside);
    // The pointer stays where it is, and only the keys change. Command outranks Shift when both
    // are held, and the five moves lead to four drag hooks.
    for (const ui::Modifiers keys : {{}, ui::kCommand, ui::kCommand | ui::kShift, ui::kOption, ui::kShift})
        window.moveTo(kInside, keys);
    window.release();

    // The point arrives in the control's own coordinates: 130 - 100 = 30 and 50 - 40 = 10.
    EXPECT_EQ(control->pressedAt, (ui::Point{30, 10}));
    EXPECT_THAT(control->hooks, ElementsAre("down", "drag", "now fine", "fine", "now coarse", "up"));
    EXPECT_THAT(recorder.take(), ElementsAre("began", "ended"));
}

TEST_F(QLMFloatControlTest, OptionClickResetsUnlessCommandIsHeldToo) {
    window.click(kInside, ui::kOption | ui::kCommand);
    EXPECT_THAT(recorder.take(), ElementsAre("began", "ended"));

    control->hooks.clear();
    window.click(kInside, ui::kOption);
    // The reset takes the place of the normal press: the default of 50 is reported, no "ended"
    // follows and no hook runs.
    EXPECT_THAT(recorder.take(), ElementsAre("value 50", "began"));
    EXPECT_THAT(control->hooks, IsEmpty());
}

TEST_F(QLMFloatControlTest, APressGetsItsReleaseWhateverHappensMeanwhile) {
    window.press(kInside);
    // Option matters at the press only, so letting go with it held still ends the interaction.
    window.release(ui::kOption);

    // Opening and closing the menu must not leave the control thinking that a press is under way,
    // and it adds no hook or report.
    window.rightClick(kInside);
    window.closeMenu();
    window.click(kInside);

    window.press(kInside);
    // Disabling the control in the middle of a press must not swallow the release, or "began"
    // would stay without its "ended".
    control->setPreventInteraction(true);
    window.release();

    EXPECT_THAT(control->hooks, ElementsAre("down", "up", "down", "up", "down", "up"));
    EXPECT_THAT(recorder.take(), ElementsAre("began", "ended", "began", "ended", "began", "ended"));
}

TEST_F(QLMFloatControlTest, ADisabledControlOnlyPassesThePressOn) {
    control->setPreventInteraction(true);
    window.drag(kInside, {140, 60});
    window.click(kInside, ui::kOption);

    EXPECT_THAT(control->hooks, IsEmpty());
    EXPECT_THAT(recorder.take(), IsEmpty());
    // The drag and the click bring one press each.
    EXPECT_EQ(parent.presses, 2);
}

TEST_F(QLMFloatControlTest, ArrowKeysStep) {
    const struct {
        const QLMParameterSpec& row;
        bool preround;
        std::vector<float> options;
        QLMGranularityType granularity;
        float from;
        Key key;
        float to;
    } cases[] = {
        {kPercentRow, false, {}, kDefault, 50, Key::kRight, 51},
        {kPercentRow, false, {}, kFine, 50, Key::kLeft, 49.9F},
        {kPercentRow, false, {}, kCoarse, 52.4F, Key::kUp, 62.4F},
        {kPercentRow, false, {}, kCoarse, 95, Key::kUp, 100},
        {kPercentRow, true, {}, kDefault, 2.4F, Key::kUp, 3},
        {kPercentRow, true, {}, kDefault, 2.4F, Key::kDown, 2},
        {kPercentRow, true, {}, kDefault, 2.6F, Key::kUp, 3},
        {kPercentRow, true, {}, kDefault, 2.6F, Key::kDown, 2},
        {kPercentRow, true, {}, kDefault, 2, Key::kUp, 3},
        {kPercentRow, true, {}, kFine, 0.9F, Key::kUp, 1},
        {kPercentRow, false, {10, 25, 70}, kCoarse, 30, Key::kUp, 70},
        {kPercentRow, false, {10, 25, 70}, kCoarse, 30, Key::kDown, 10},
        {kPercentRow, false, {10, 25, 70}, kCoarse, 70, Key::kUp, 80},
        {kPercentRow, true, {10, 25, 70}, kCoarse, 70, Key::kUp, 70},
        {kFrequencyRow, false, {}, kDefault, 500, Key::kUp, 501},
        {kFrequencyRow, false, {}, kDefault, 1500, Key::kUp, 1510},
        {kFrequencyRow, false, {}, kDefault, 12000, Key::kUp, 12100},
    };
    for (const auto& c : cases) {
        // The address tells which row this is, which works because the cases refer to the rows and
        // do not copy them.
        parameter = parameterFor(c.row, &c.row == &kFrequencyRow ? QLMUnit::kHertz : QLMUnit::kPercent);
        parameter.logarithmic = false;
        parameter.coarseGranularityShouldPreround = c.preround;
        parameter.coarseGranularityOptions = c.options;
        // Setting the value from code is silent, or the list of reports below would begin with one
        // more entry.
        control->setFloatValue(c.from);

        // A key counts as handled, and is reported, even when the value cannot move, as in the
        // case that stays at 70.
        EXPECT_TRUE(control->incrementWithArrow(c.key, c.granularity));
        EXPECT_FLOAT_EQ(control->floatValue(), c.to) << "from " << c.from;
        EXPECT_THAT(recorder.take(), ElementsAre(testing::StartsWith("value"), "discrete"));
    }
}

TEST_F(QLMFloatControlTest, TheContextMenuResetsExplainsAndConverts) {
    parameter.staticConversions = {{"toRate", "Convert to Rate"}, {"toNote", "Convert to Note"}};
    // The value has to differ from the default, so that there is something to reset, and be low
    // enough for the conversions to be offered.
    control->setFloatValue(1);
    // Resetting comes last because it sets the value to 50, where the conversions are gone.
    for (const char* title : {"Convert to Note", "Read about Depth", "Reset Default Value"}) {
        window.rightClick(kInside);
        EXPECT_TRUE(window.chooseMenuItem(title)) << title;
    }
    EXPECT_THAT(recorder.take(), ElementsAre("convert toNote", "documentation", "value 50"));

    // At the default there is nothing to reset, and 50 lies beyond the conversions.
    window.rightClick(kInside);
    EXPECT_THAT(window.menuTitles(), ElementsAre("Reset Default Value", "Read about Depth"));
    EXPECT_FALSE(window.chooseMenuItem("Reset Default Value"));
    window.closeMenu();

    // With Command held, a right click opens no menu.
    window.rightClick(kInside, ui::kCommand);
    EXPECT_THAT(window.menuTitles(), IsEmpty());
}

TEST_F(QLMFloatControlTest, TheFocusRingSurroundsAFrame) {
    parameter.highlightInsetX = 1;
    control->animateHighlightToFrame({10, 5, 40, 20}, 0.5, true);
    // The ring grows by 3 on each side: 10 - 3 = 7 and 40 + 6 = 46. Its rounding is half its
    // height of 26.
    EXPECT_EQ(control->highlight().frame(), (ui::Rect{7, 2, 46, 26}));
    EXPECT_EQ(control->highlight().rounding(), 13);

    parameter.controlFocusShape = QLMControlFocusShape::kRoundedCorners;
    control->animateHighlightToFrame({10, 5, 40, 20}, 8, false);
    // Without the last flag the ring takes the frame exactly as given.
    EXPECT_EQ(control->highlight().frame(), (ui::Rect{10, 5, 40, 20}));
    EXPECT_EQ(control->highlight().rounding(), 6);
}

} // namespace
} // namespace qlm::test
