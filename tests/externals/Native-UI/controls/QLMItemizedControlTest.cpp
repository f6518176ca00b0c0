/*
 * Checks a control that steps through named values and also offers them in a popup menu. Clicks
 * and keys go in through the test window, and what the control told its owner comes back from
 * reports(). The menu opens a moment after the click, so a test has to advance the clock before it
 * looks for one, and the control may be gone by then.
 */
#include "externals/Native-UI/controls/QLMItemizedControl.h"

#include <gtest/gtest.h>

#include "tests/externals/Native-UI/controls/ShownControl.h"

namespace qlm::test {
namespace {

constexpr ui::Point kMiddle{80, 20};

ShownControl<QLMItemizedControl> waves(bool crementers) {
    QLMParameter parameter = choiceFor(kWaveRow, QLMControlStyle::kFilled);
    parameter.includeCrementers = crementers;
    return {parameter, {160, 40}};
}

TEST(ItemizedControl, AClickOnThePillOpensTheMenuAndAChoiceIsDiscrete) {
    auto list = waves(true);
    list->setFloatValue(1);
    list.window.click(kMiddle);
    EXPECT_EQ(list.window.openMenu(), nullptr);
    list.window.advance(0.02);
    ASSERT_EQ(list.window.menuTitles(), list.parameter.stringValues);
    for (const ui::MenuItem& item : list.window.openMenu()->items)
        EXPECT_EQ(item.checked, item.title == "Triangle");

    // The click has already reported its own beginning and end, so the choice arrives afterwards
    // as a value marked discrete. Going from 1 to 2 is a step up, which is why inc pulses and dec
    // does not.
    list.window.chooseMenuItem("Saw");
    EXPECT_EQ(list.reports(), (Reports{"began", "ended", "value 2", "discrete"}));
    EXPECT_NE(list->inc().animation("pulse"), nullptr);
    EXPECT_EQ(list->dec().animation("pulse"), nullptr);
    list.window.advance(0.09);
    EXPECT_NEAR(list->dropdown().presentation().transform.tx, 4, 0.01);
}

TEST(ItemizedControl, AClickStepsBesideThePillOrAnywhereWithoutCrementers) {
    // The value starts at 0 and wraps: a click left of the pill steps back to 3. Without
    // crementers the side does not matter and a click steps forward to 1.
    const struct {
        bool crementers;
        double x;
        float value;
    } cases[] = {{true, 5, 3}, {true, 155, 1}, {false, 5, 1}, {false, 80, 1}};
    for (const auto& c : cases) {
        auto list = waves(c.crementers);
        list.window.click({c.x, 20});
        list.window.settle();
        EXPECT_EQ(list->floatValue(), c.value);
        EXPECT_EQ(list.window.openMenu(), nullptr);
    }
}

TEST(ItemizedControl, UpAndDownOpenTheMenuWhileLeftAndRightStep) {
    auto list = waves(false);
    for (const ui::Key key : {ui::Key::kUp, ui::Key::kDown}) {
        list.arrow(key);
        EXPECT_NE(list.window.openMenu(), nullptr);
        list.window.closeMenu();
    }
    EXPECT_EQ(list.reports(), Reports{});
    EXPECT_EQ(list.arrow(ui::Key::kLeft), 3);
    EXPECT_EQ(list.arrow(ui::Key::kRight), 0);
}

TEST(ItemizedControl, MakesRoomForTheMarkOnce) {
    auto list = waves(false);
    // Setting a value gives the control a chance to lay itself out again. If it widened the pill a
    // second time, the pill would be 10 points wider on either side than the plain control's, not
    // 5.
    list->setFloatValue(2);
    const ShownControl<QLMCycleControl> plain(list.parameter, {160, 40});
    const ui::Rect pill = list->bg().frame();
    EXPECT_EQ(pill, plain->bg().frame().inset(-5, 0));
    EXPECT_EQ(list->value().frame(), plain->value().frame().offset(-5, 0));
    EXPECT_EQ(list->dropdown().frame(), (ui::Rect{pill.maxX() - 22, pill.y - 4, 22, pill.height}));
}

TEST(ItemizedControl, AMenuThatIsAboutToOpenDiesWithTheControl) {
    auto list = waves(true);
    list.window.click(kMiddle);
    // The control goes between the click and the opening of the menu; the delayed call must not
    // reach it when settle() lets time run on.
    list.control.reset();
    list.window.settle();
    EXPECT_EQ(list.window.openMenu(), nullptr);
}

} // namespace
} // namespace qlm::test
