/*
 * Drives the cycle control and the two boolean controls inside a test window and checks the values
 * they report, their layout, their colours and their animations. Mouse and key input goes in
 * through the wrapper that shows each control, and the same wrapper hands back the reports in
 * order. Layout is checked against text measured in the test itself, so the expectations follow
 * the font. Animated properties are read from the presentation after the window's clock has been
 * advanced by hand.
 */
#include "externals/Native-UI/controls/QLMCycleControl.h"

#include <cmath>

#include <gtest/gtest.h>

#include "externals/Native-UI/controls/QLMBooleanControl.h"
#include "externals/Native-UI/controls/QLMGlowingBooleanControl.h"
#include "tests/externals/Native-UI/controls/ShownControl.h"

namespace qlm::test {
namespace {

using Cycle = ShownControl<QLMCycleControl>;
using enum QLMControlStyle;
using ui::Color;

constexpr ui::Size kSize{160, 40};
// Both states share one glyph, so a change of state can show only in colour and glow, not in the
// text.
constexpr QLMParameterSpec kGlyphRow = rows::choice("Power", {"\uE100", "\uE100"}, 0);

const ui::Text::Run& shownRun(const QLMCycleControl& control) {
    // Throws when the text has no runs, so a control without text fails the test instead of
    // reading past the end.
    return control.value().text().runs().at(0);
}

double widthOf(const char* name) {
    // Uses the 13 point text font, the size the expected widths of the pill and of the intrinsic
    // content are based on.
    return ui::Text(name, QLMUITheme::textFontOfSize(13), {}).size().width;
}

TEST(CycleControl, APressStepsAndReportsBeforeTheInteractionBegins) {
    Cycle cycle(choiceFor(kWaveRow), kSize);
    cycle.window.press({80, 20});
    // The press itself makes the step, so the value comes before "began". Moving and letting go
    // add nothing but "ended".
    EXPECT_EQ(cycle.reports(), (Reports{"value 1", "discrete", "began"}));
    EXPECT_EQ(cycle->value().text().string(), "Triangle");
    cycle.window.moveTo({10, 20});
    cycle.window.release();
    EXPECT_EQ(cycle.reports(), Reports{"ended"});

    // Lets the pulse of the first press run out. Otherwise the check for a missing animation below
    // could not tell whether the reset had started one.
    cycle.window.settle();
    cycle.window.click({80, 20}, ui::kOption);
    // An Option click goes back to the default and reports neither "discrete" nor "ended".
    EXPECT_EQ(cycle.reports(), (Reports{"value 0", "began"}));
    EXPECT_EQ(cycle->bg().animation("pulse"), nullptr);
}

TEST(CycleControl, ArrowsWrapAtBothEndsWhateverTheGranularity) {
    Cycle cycle(choiceFor(kWaveRow), kSize);
    // The row has four choices, 0 to 3, and each arrow starts from the value the last one left.
    // Down from 0 wraps to 3, a coarse step still moves by one to 2, a fine one returns to 3, and
    // right wraps to 0.
    EXPECT_EQ(cycle.arrow(ui::Key::kDown), 3);
    EXPECT_EQ(cycle.arrow(ui::Key::kLeft, QLMGranularityType::kCoarse), 2);
    EXPECT_EQ(cycle.arrow(ui::Key::kUp, QLMGranularityType::kFine), 3);
    EXPECT_EQ(cycle.arrow(ui::Key::kRight), 0);
}

TEST(CycleControl, AStepSwellsThePillAndFlashesTheCrementerOfItsDirection) {
    QLMParameter parameter = choiceFor(kWaveRow, kPilled);
    parameter.includeCrementers = true;
    Cycle cycle(parameter, kSize);
    cycle.arrow(ui::Key::kDown);
    // At 0.09 s the swelling is at its peak. By 0.19 s the pill is back to its own size and the
    // crementer to its resting opacity of 0.3.
    cycle.window.advance(0.09);
    EXPECT_NEAR(cycle->bg().presentation().transform.a, 1.2, 1e-3);
    EXPECT_NEAR(cycle->value().presentation().transform.a, 1.2, 1e-3);
    EXPECT_NEAR(cycle->dec().presentation().opacity, 1, 1e-3);
    // The step went down, so the other crementer must not flash.
    EXPECT_EQ(cycle->inc().presentation().opacity, 0.3);
    cycle.window.advance(0.1);
    EXPECT_EQ(cycle->bg().presentation().transform.a, 1);
    EXPECT_EQ(cycle->dec().presentation().opacity, 0.3);
}

TEST(CycleControl, ThePillFitsTheWidestNameAndCarriesRingAndCrementers) {
    QLMParameter parameter = choiceFor(kWaveRow, kFilled);
    parameter.includeCrementers = true;
    Cycle cycle(parameter, kSize);
    const double width = std::ceil(widthOf("Triangle") + 14);
    // The pill is 24 high and centred in the 160 by 40 control, which puts its middle at x = 80
    // and its top at (40 - 24) / 2 = 8.
    const ui::Rect pill{80 - width / 2, 8, width, 24};
    // The names differ in width, but the pill is sized for the widest and must not move as the
    // value changes.
    for (const float value : {0.0F, 1.0F, 2.0F}) {
        cycle->setFloatValue(value);
        EXPECT_EQ(cycle->bg().frame(), pill);
    }
    EXPECT_EQ(cycle->bg().cornerRadius(), 12);
    EXPECT_EQ(cycle->value().frame(), (ui::Rect{0, 8, 160, 20}));
    EXPECT_EQ(cycle->highlight().frame(), pill.inset(-4, -3).integral());
    EXPECT_EQ(cycle->inc().frame(), (ui::Rect{pill.maxX() + 3, 15, 8, 10}.integral()));
    // The crementer is 8 wide and leaves a gap of 3, hence 11 to the left of the pill. Its 10
    // points of height are centred on the pill: 8 + (24 - 10) / 2 = 15.
    EXPECT_EQ(cycle->dec().frame(), (ui::Rect{pill.minX() - 11, 15, 8, 10}.integral()));
    EXPECT_EQ(cycle->intrinsicContentSize(), (ui::Size{std::floor(widthOf("Triangle")), 20}));
}

TEST(CycleControl, WithoutNamesThePillFollowsTheTextDownToACircle) {
    Cycle cycle(parameterFor(kPercentRow), kSize);
    cycle->setFloatValue(100);
    // With no list of names to measure, the width comes from the text being shown, plus 18 for
    // padding.
    EXPECT_EQ(cycle->bg().bounds().width, std::floor(widthOf("100") + 18));

    QLMParameter wordless = parameterFor(kPercentRow);
    wordless.spec = nullptr;
    // Without a spec there is no text to fit, and the width stops at the height of 24.
    EXPECT_EQ(Cycle(wordless, kSize)->bg().bounds().size(), (ui::Size{24, 24}));
}

TEST(CycleControl, LettersShrinkToFitAndStayCentredButGlyphsDoNot) {
    Cycle cycle(choiceFor(kWaveRow), {30, 40});
    cycle->setFloatValue(1);
    const ui::Text text = cycle->value().text();
    const ui::Font font = shownRun(*cycle.control).font;
    EXPECT_LE(text.size().width, 30);
    // One point more would no longer fit, so the text has shrunk no further than it had to.
    EXPECT_GT(text.withFont(font.withSize(font.size() + 1)).size().width, 30);
    // Smaller letters leave room in the 20 point line, and half of it, rounded down, is the shift.
    // Text 13 high would move by 3.
    EXPECT_EQ(cycle->value().transform().ty, -std::floor((20 - text.size().height) / 2));

    // A glyph keeps its 20 points even in a control only 4 wide.
    EXPECT_EQ(shownRun(*Cycle(choiceFor(kGlyphRow), {4, 40}).control).font.size(), 20);
}

TEST(CycleControl, MeasuringAndShrinkingEndWhateverTheConfiguration) {
    // Walking the range by these steps up to 1e30 would never end: 0 stands still, -1 runs the
    // wrong way, and 1e-30 vanishes when added to a float such as 1. With no width at all,
    // shrinking must stop at 1 point.
    for (const float step : {0.0F, -1.0F, 1e-30F}) {
        QLMParameter parameter = choiceFor(kWaveRow);
        parameter.granularity = parameter.coarseGranularity = step;
        parameter.maxValue = 1e30F;
        Cycle roomless(parameter, {0, 40});
        EXPECT_EQ(shownRun(*roomless.control).font.size(), 1);
        EXPECT_EQ(roomless->intrinsicContentSize().width, std::floor(widthOf("Triangle")));
    }
}

TEST(CycleControl, ColoursFollowStyleAndState) {
    const ui::Paint texture = QLMUITheme::theme().backgroundPattern;
    const Color half = kSampleColor.withAlpha(0.5);
    const Color gray = Color::gray(0.6, 0.7);
    const struct {
        QLMControlStyle style;
        bool disabled;
        Color text;
        ui::Paint fill;
        Color border;
    } cases[] = {
        {kPilled, false, kSampleColor, texture, half},
        {kFilled, false, Color::white(0.9), kSampleColor, half},
        {kSymbolic, false, Color::white(0.9), kSampleColor, half},
        {kShadowed, false, kSampleColor, QLMUITheme::newBackgroundPattern(), Color::white()},
        {kPilled, true, Color::gray(0.7), texture, Color::gray(0.7, 0.7)},
        {kFilled, true, Color::white(), gray, gray},
        {kShadowed, true, Color::white(), QLMUITheme::newBackgroundPattern(), Color::white()},
    };
    for (const auto& c : cases) {
        // The index of the case is what tells a failure apart, since styles appear more than once.
        SCOPED_TRACE(&c - cases);
        Cycle cycle(choiceFor(kWaveRow, c.style), kSize);
        cycle->setPreventInteraction(c.disabled);
        EXPECT_EQ(shownRun(*cycle.control).color, c.text);
        EXPECT_EQ(cycle->bg().opacity(), 1);
        EXPECT_EQ(cycle->bg().background(), c.fill);
        EXPECT_EQ(cycle->bg().borderColor(), c.border);
    }
    // In the default style the pill is there but fully transparent.
    EXPECT_EQ(Cycle(choiceFor(kWaveRow), kSize)->bg().opacity(), 0);
}

TEST(CycleControl, ShowsFocusOnlyWhileItMay) {
    Cycle cycle(choiceFor(kWaveRow), kSize);
    cycle->setHighlit(true);
    EXPECT_EQ(cycle->highlight().opacity(), 1);
    cycle->setCanHighlight(false);
    // Asking again after the permission is withdrawn must leave the ring hidden.
    cycle->setHighlit(true);
    EXPECT_EQ(cycle->highlight().opacity(), 0);
}

TEST(BooleanControl, AClickFlipsTheValueAndTheColours) {
    const ui::Paint texture = QLMUITheme::theme().backgroundPattern;
    const struct {
        QLMControlStyle style;
        Color textOff;
        Color textOn;
        ui::Paint fillOff;
    } cases[] = {
        {kPilled, kSampleColor.withAlpha(0.4), Color::white(0.9), texture},
        {kFilled, Color::white(0.5), Color::white(), Color::clear()},
        {kSymbolic, kSampleColor.withAlpha(0.4), Color::white(), Color::clear()},
        {kDefault, kSampleColor.withAlpha(0.35), kSampleColor, texture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ShownControl<QLMBooleanControl> button(choiceFor(kSwitchRow, c.style), kSize);
        EXPECT_EQ(shownRun(*button.control).color, c.textOff);
        EXPECT_EQ(button->bg().background(), c.fillOff);
        EXPECT_EQ(button->bg().borderWidth(), c.style == kSymbolic ? 0 : 1);

        button.window.click({80, 20});
        // Unlike a plain press, the click includes the release, so "ended" follows at once.
        EXPECT_EQ(button.reports(), (Reports{"value 1", "discrete", "began", "ended"}));
        EXPECT_EQ(shownRun(*button.control).color, c.textOn);
        EXPECT_EQ(button->bg().background(), c.style == kDefault ? texture : kSampleColor);
        // The control is on by now, and with only two values a step up wraps round to 0.
        EXPECT_EQ(button.arrow(ui::Key::kUp), 0);
    }
}

TEST(BooleanControl, ScalesItsGlyph) {
    // The glyph is 20 points times the scale: 1.5 gives 30 and 0.7 gives 14. A scale of 0 falls
    // back to 13 instead of making the glyph vanish.
    for (const auto& [scale, points] : {std::pair{1.5F, 30}, {0.7F, 14}, {0.0F, 13}}) {
        QLMParameter parameter = choiceFor(kGlyphRow);
        parameter.controlScale = scale;
        EXPECT_EQ(shownRun(*ShownControl<QLMBooleanControl>(parameter, kSize).control).font.size(), points);
    }
}

TEST(GlowingBooleanControl, GlowsWhileOnInTheThemesBackgroundColour) {
    ShownControl<QLMGlowingBooleanControl> power(choiceFor(kGlyphRow, kFilled), kSize);
    EXPECT_EQ(power->bg().opacity(), 0);
    EXPECT_EQ(power->value().shadowOpacity(), 0);
    EXPECT_EQ(shownRun(*power.control).color, Color::white(0.7));

    // The theme changes after the control was built, so the black glyph shows that the colour is
    // looked up when the value changes.
    const DarkTheme dark;
    power.window.click({80, 20});
    EXPECT_EQ(power->value().shadowOpacity(), 1);
    EXPECT_EQ(shownRun(*power.control).color, Color::black());
    EXPECT_EQ(shownRun(*power.control).font.size(), 24);
}

} // namespace
} // namespace qlm::test
