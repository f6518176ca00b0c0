/*
 * Checks a number shown in a pill that is dragged, stepped by keys or typed over. depth() makes a
 * fresh percent control at 50, horizontal or vertical, and a test reads back its value, layers,
 * cursor or reports. Reading the reports also empties them, so a second check in the same test
 * sees just what came after the first.
 */
#include "externals/Native-UI/controls/QLMNumberControl.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/externals/Native-UI/controls/ShownControl.h"

namespace qlm::test {
namespace {

constexpr ui::Point kMiddle{80, 20};

ShownControl<QLMNumberControl> depth(bool horizontal = true) {
    QLMParameter parameter = parameterFor(kPercentRow);
    parameter.horizontal = horizontal;
    return {parameter, {160, 40}};
}

TEST(NumberControl, ADragCoversTheRangeIn150PointsAndTurnsRoundAtOnce) {
    auto number = depth();
    number.window.press(kMiddle);
    // 30 points are 30 / 150 of the range, or 20, which gives 70. At 400 the value is held at 100
    // and the overshoot is forgotten, so going back 15 points takes off 10 at once. The y of 300
    // plays no part in a horizontal drag.
    for (const double x : {110, 400, 385})
        number.window.moveTo({x, 300});
    number.window.release();
    EXPECT_EQ(number.reports(), (Reports{"began", "value 70", "value 100", "value 90", "ended"}));

    number.window.click(kMiddle);
    EXPECT_EQ(number.reports(), (Reports{"began", "ended"}));
}

TEST(NumberControl, DragsAlongItsOwnAxisAtTheGranularityOfTheKeys) {
    // Upwards by 36 points is 36 / 150 * 100 = 24, hence 74 without keys; Shift leaves whole tens,
    // 70. The -70 in x has no effect on a vertical control.
    const struct {
        ui::Modifiers keys;
        float value;
    } cases[] = {{{}, 74}, {ui::kShift, 70}, {ui::kCommand, 50.4F}}; // fine: 24 * (100 / 1000) / 6
    for (const auto& c : cases) {
        auto number = depth(false);
        number.window.drag(kMiddle, kMiddle + ui::Point{-70, 36}, c.keys);
        EXPECT_FLOAT_EQ(number->floatValue(), c.value);
    }
}

TEST(NumberControl, AResetIsNotUndoneByMovingBeforeTheRelease) {
    auto number = depth();
    // 60 points add 40, so the value is 90 before the Option press puts it back to 50. A drag that
    // still worked from the old value would bring 90 back with the next move.
    number.window.drag(kMiddle, {140, 20});
    number.window.press(kMiddle, ui::kOption);
    number.window.moveTo({81, 20});
    EXPECT_EQ(number->floatValue(), 50);
}

TEST(NumberControl, ArrowKeysStepAndStopAtTheEnd) {
    auto number = depth();
    EXPECT_EQ(number.arrow(ui::Key::kLeft, QLMGranularityType::kCoarse), 40);
    number->setFloatValue(100);
    EXPECT_EQ(number.arrow(ui::Key::kUp), 100);
}

TEST(NumberControl, BarAndArrowsShowWhereTheValueLies) {
    // An arrow fades as the value nears its end, here to about 0.56. At 50 the same formula would
    // give about 1.68, so the opacity is capped at 1.
    const double faded = 2 * std::sqrt(std::cos(0.95 * std::numbers::pi / 2));
    const struct {
        float value;
        double share, inc, dec;
    } cases[] = {{0, 0, 1, 0},   {5, 0.05, 1, faded}, {50, 0.5, 1, 1}, {95, 0.95, faded, 1},
                 {100, 1, 0, 1}, {250, 1, 0, 1},      {-50, 0, 1, 0}};
    auto number = depth();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        number->setFloatValue(c.value);
        const ui::Rect pill = number->bg().bounds();
        // The bar is cut down to whole points, and values outside the range, such as 250 and -50,
        // draw it full or empty.
        EXPECT_EQ(number->ind().frame(), (ui::Rect{0, 0, std::floor(c.share * pill.width), pill.height}));
        EXPECT_NEAR(number->inc().opacity(), c.inc, 1e-5);
        EXPECT_NEAR(number->dec().opacity(), c.dec, 1e-5);
    }

    const auto vertical = depth(false);
    EXPECT_EQ(vertical->ind().frame(), (ui::Rect{0, 0, vertical->bg().bounds().width, 14}));
}

TEST(NumberControl, TheResizeCursorShowsOverThePillAndLastsThroughADrag) {
    auto number = depth();
    number.window.moveTo({2, 20});
    EXPECT_EQ(number.window.cursor(), ui::Cursor::kArrow);
    number.window.moveTo(kMiddle);
    EXPECT_EQ(number.window.cursor(), ui::Cursor::kResizeLeftRight);
    number.window.press(kMiddle);
    // This point is outside the pill, where the cursor was an arrow before. The drag keeps the
    // resize cursor, and the release looks again at where the mouse is.
    number.window.moveTo({2, 20});
    EXPECT_EQ(number.window.cursor(), ui::Cursor::kResizeLeftRight);
    number.window.release();
    EXPECT_EQ(number.window.cursor(), ui::Cursor::kArrow);
}

TEST(NumberControl, DisabledItOffersNeitherArrowsNorCursorEvenAsItsValueMoves) {
    auto number = depth();
    number->setPreventInteraction(true);
    // A new value works out the arrows' opacities afresh, and that must not bring them back while
    // interaction is prevented.
    number->setFloatValue(60);
    number.window.moveTo(kMiddle);
    EXPECT_EQ(number.window.cursor(), ui::Cursor::kArrow);
    EXPECT_EQ(number->inc().opacity(), 0);
    EXPECT_EQ(number->dec().opacity(), 0);
    number->setPreventInteraction(false);
    EXPECT_EQ(number->inc().opacity(), 1);
}

TEST(NumberControl, TypedTextStandsInForTheReadout) {
    auto number = depth();
    number->displayTransientBufferValue({"7", QLMUITheme::textFontOfSize(14), ui::Color::white()});
    EXPECT_EQ(number->value().text().string(), "7");
    EXPECT_EQ(number->bg().background(), kSampleColor.withAlpha(0.8));
    // Discarding has to restore both the number and the background, since the typed text changed
    // the two together.
    number->discardTransientBufferValue();
    EXPECT_TRUE(number->value().text().string().starts_with("50"));
    EXPECT_EQ(number->bg().background(), kSampleColor);
}

} // namespace
} // namespace qlm::test
