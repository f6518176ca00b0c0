/*
 * Drives the tremolo's window with keys and clicks and checks which cell has the focus, which view
 * is in sight and which value reaches the plug-in. Input goes through the fixture's window, values
 * are read back from its rig, and two helpers turn focus and visibility into names that a test can
 * compare. Focus, typed text and open drawers carry over from step to step within a test, so the
 * order of the steps matters.
 */
#include "tests/externals/AAX/GUI/TremoloWindow.h"

namespace qlm::test {
namespace {

using ui::Key;

std::string focusedName(const WindowRig& window) {
    for (const QLMParameterControl* cell : window.ui().parameterControls())
        if (cell->focused())
            return cell->parameter().codesafeName;
    return "none";
}

/// Which controls are at full size, in place and in sight.
std::string showing(WindowRig& window) {
    // Settling moves the window's time on, so asking what is showing also finishes any motion
    // still under way.
    window.settle();
    const QLMDrawers& drawers = window.ui().drawers();
    // A view counts only if it is unhidden, opaque, exactly on the body's frame and untransformed,
    // so one stopped halfway through a motion is not mistaken for an open one.
    const auto isWhole = [&](const ui::View& view) {
        return !view.isHidden() && view.alpha() == 1 && view.frame() == window.ui().layout().rBody &&
               view.layer().transform() == ui::Transform{};
    };
    // The first whole view wins, so a drawer is reported before the main view is even looked at.
    // "nothing" means that a motion ended short of its goal.
    return isWhole(*drawers.presets())         ? "presets"
           : isWhole(*drawers.advanced())      ? "advanced"
           : isWhole(window.ui().clumpsView()) ? "main"
                                               : "nothing";
}

TEST_F(TremoloWindow, TypedNumbersAndArrowsSetTheFocusedCell) {
    // The comma is read as a decimal point, and 7.25 is then rounded to tenths, which gives 7.3.
    window.enter("Rate", "7,25");
    EXPECT_FLOAT_EQ(rig.get("Rate"), 7.3F);
    window.pressKey(Key::kUp);
    EXPECT_FLOAT_EQ(rig.get("Rate"), 7.4F);
    window.pressKey(Key::kDown, ui::kShift | ui::kCommand);
    EXPECT_EQ(rig.get("Rate"), 7) << "coarse wins";

    // The text is .019 until Delete takes the 9 away. With the k it stands for 0.01 times 1000, so
    // Tab commits 10.
    EXPECT_TRUE(window.type(".019"));
    EXPECT_FALSE(window.type(".")) << "a second point";
    window.pressKey(Key::kDelete);
    EXPECT_TRUE(window.type("k"));
    EXPECT_FALSE(window.type("1")) << "after the k";
    window.pressKey(Key::kTab);
    EXPECT_EQ(rig.get("Rate"), 10);
}

TEST_F(TremoloWindow, TapsSetTheRateAndOtherKeysAreTheHosts) {
    window.click(window.handleOf("Rate"));
    // The two tap keys come 0.4 s apart, and 1 / 0.4 is 2.5 Hz.
    window.type("j");
    window.advance(0.4);
    window.type("f");
    EXPECT_EQ(rig.get("Rate"), 2.5);

    // With Depth focused the same tap key is refused, which leaves it to the host, as are the
    // space bar and a z with Control added to Command.
    window.click(window.handleOf("Depth"));
    EXPECT_FALSE(window.type("j"));
    EXPECT_FALSE(window.type(" "));
    EXPECT_FALSE(window.pressKey('z', ui::kCommand | ui::kControl));
    EXPECT_TRUE(window.shortcut('m'));
    EXPECT_THAT(window.openedLinks(),
                ::testing::ElementsAre(::testing::EndsWith("/Resources/QLMVuro_Manual.pdf")));
}

TEST_F(TremoloWindow, TabSkipsDisabledCellsAndKeepsToWhatIsShowing) {
    window.click(window.handleOf("Rate"));
    // Shift-Tab walks backwards. Tempo is missing from the names because it is disabled, while
    // Note and TempoSync can still take the focus.
    for (const char* expected : {"TempoSync", "Note", "RateMode", "VuroType"}) {
        window.pressKey(Key::kTab, ui::kShift);
        EXPECT_EQ(focusedName(window), expected);
    }
    // A window that loses key status shows no focus but remembers the cell, and gives it back on
    // return.
    window.setKey(false);
    EXPECT_EQ(focusedName(window), "none");
    window.setKey(true);
    EXPECT_EQ(focusedName(window), "VuroType");

    // Opening the advanced drawer covers the focused cell, so the focus is dropped. Tab then moves
    // among the drawer's own cells, from HQMode to Swing.
    window.shortcut('a');
    window.settle();
    EXPECT_EQ(focusedName(window), "none");
    window.clickOn("HQMode");
    window.pressKey(Key::kReturn);
    EXPECT_EQ(rig.get("HQ Mode"), 0) << "on by the click, off by Return";
    window.pressKey(Key::kTab);
    EXPECT_EQ(focusedName(window), "Swing");
}

TEST_F(TremoloWindow, EveryRouteThroughTheDrawersEndsOnAWholeView) {
    // 'a' and 'p' are the shortcuts, 'e' is Escape, 'U' and 'L' are the miniatures, and a space is a rest.
    const std::pair<std::string_view, std::string_view> routes[]{
        {"a", "advanced"},   {"a a", "main"},      {"a e", "main"},     {"ae", "main"},
        {"p", "presets"},    {"p e", "main"},      {"p U", "main"},     {"p L", "advanced"},
        {"p a", "advanced"}, {"a p", "presets"},   {"a p p", "main"},   {"a p L", "advanced"},
        {"ppp", "presets"},  {"p pa", "advanced"}, {"p ap", "presets"}, {"p a e", "main"},
    };
    for (const auto& [route, expected] : routes) {
        // Steps with no space between them interrupt the motion before them. In "p ap" the presets
        // come to rest, 'a' starts the advanced drawer, and 'p' turns back to the presets while
        // that is still moving.
        for (const char step : route) {
            if (step == ' ')
                window.settle();
            else if (step == 'e')
                window.pressKey(Key::kEscape);
            else if (step == 'U' || step == 'L')
                window.click({400, step == 'U' ? 400.0 : 100.0});
            else
                window.shortcut(step);
        }
        EXPECT_EQ(showing(window), expected) << route;
        // The routes share one window, so Escape has to bring back the main view before the next
        // begins. The assertion stops the test there, since later routes would start from the
        // wrong place.
        window.pressKey(Key::kEscape);
        ASSERT_EQ(showing(window), "main") << "after " << route;
    }
}

TEST_F(TremoloWindow, ThePresetsDrawerOpensFromTheNameAndLoadsARow) {
    window.clickOn(*window.ui().presetBar().presetControl());
    ASSERT_EQ(showing(window), "presets");
    ui::OutlineView& list = window.ui().drawers().presets()->outline();
    // The row's centre is in the list's coordinates and has to be converted before the window can
    // be clicked. Vuro Type is checked besides the number to show that the preset's values were
    // loaded too.
    window.click(list.convertToWindow(list.rowRect({1, 2}).center()));
    EXPECT_EQ(rig.get("Preset"), 6);
    EXPECT_EQ(rig.get("Vuro Type"), 1);
    EXPECT_EQ(showing(window), "presets");
}

TEST_F(TremoloWindow, TheGearFlashesForAChangeOutOfSight) {
    const ui::Layer& spotlight = window.ui().powerBox().gear()->spotlight();
    // Depth sits on the main view, where its change can be seen, so the gear stays still. Swing is
    // in the advanced drawer, which is closed here. The advance is short so that the flash is
    // looked for soon after the change.
    rig.set("Depth", 10);
    window.advance(0.05);
    EXPECT_FALSE(spotlight.animation("flash"));
    rig.set("Swing", 10);
    window.advance(0.05);
    EXPECT_TRUE(spotlight.animation("flash"));
}

TEST_F(TremoloWindow, ASecondWindowFollowsTheTheme) {
    PlugInRig otherRig("VuroControl");
    WindowRig other(otherRig);
    // The shortcut goes to the fixture's window, yet the colours are taken from the other one,
    // which belongs to a separate instance.
    window.shortcut('t');
    for (const ui::Point background : {ui::Point{5, 440}, ui::Point{100, 10}})
        EXPECT_LT(other.colorAt(background).red, 0.2);
}

} // namespace
} // namespace qlm::test
