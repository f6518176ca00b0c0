/*
 * Checks a button that shows a glyph, and the meter button that shows digits in its place. The
 * fixture puts the button inside a view that counts presses, which lets a test see whether and
 * when a press is handed on. Flashes and pulses are read from the presentation state while the
 * test moves the clock.
 */
#include "externals/Native-UI/controls/QLMSymbolButton.h"

#include <gtest/gtest.h>

#include "externals/Native-UI/controls/QLMGlyphs.h"
#include "externals/Native-UI/controls/QLMMeterButton.h"
#include "externals/Native-UI/controls/QLMUITheme.h"
#include "tests/externals/Native-UI/controls/EventCounter.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {
namespace {

class SymbolButton : public testing::Test {
protected:
    SymbolButton() {
        parent.addSubview(button);
        window.show(parent);
    }

    // Members are destroyed in reverse, so the button goes before its parent and the parent before
    // the window that shows them.
    TestWindow window{ui::Size{60, 31}};
    EventCounter parent{{0, 0, 60, 31}};
    QLMSymbolButton button{{0, 0, 60, 31}, glyph::kGear, 20, ui::Color::black()};
};

TEST_F(SymbolButton, ActsOnThePressAndThenPassesItOnUnlessDisabled) {
    // Holds the parent's count at the moment of the action. A single 0 means that the action ran
    // once and before the parent saw the press; the final count of 1 shows that the disabled click
    // was not passed on either.
    std::vector<int> pressesSeenByEachAction;
    button.setAction([&] { pressesSeenByEachAction.push_back(parent.presses); });
    button.setButtonEnabled(false);
    window.click({30, 15});
    EXPECT_EQ(button.glyph().opacity(), 0.2);
    EXPECT_EQ(button.glyph().animation("pulse"), nullptr);

    button.setButtonEnabled(true);
    window.press({30, 15});
    EXPECT_EQ(pressesSeenByEachAction, std::vector{0});
    EXPECT_EQ(parent.presses, 1);
    EXPECT_EQ(button.glyph().opacity(), 1);
    EXPECT_NE(button.glyph().animation("pulse"), nullptr);
}

TEST_F(SymbolButton, AFlashRestartsAndLeavesTheSpotlightDark) {
    EXPECT_EQ(button.spotlight().frame(), (ui::Rect{14, 1, 31, 31}));
    button.flash();
    window.advance(0.1);
    // The second flash begins while the first is still running and starts again from dark. It
    // peaks 0.125 s after this call and is over by 0.255 s, whatever was left of the first.
    button.flash();
    EXPECT_EQ(button.spotlight().presentation().opacity, 0);
    window.advance(0.125);
    EXPECT_NEAR(button.spotlight().presentation().opacity, 1, 1e-3);
    window.advance(0.13);
    EXPECT_EQ(button.spotlight().presentation().opacity, 0);
}

TEST_F(SymbolButton, AColourGivenWithAGlyphLastsOnlyAsLongAsTheGlyph) {
    button.resetGlyph(glyph::kUndo, ui::Color::white());
    EXPECT_EQ(button.glyph().text().runs().at(0).color, ui::Color::white());
    // No colour is given here, so the button's own black returns and the white of the previous
    // glyph is not carried over.
    button.resetGlyph(glyph::kRedo);
    EXPECT_EQ(button.glyph().text().runs().at(0).color, ui::Color::black());
}

TEST(MeterButton, SetsDigitsInTheTextFontInABox) {
    const TestWindow window(ui::Size{62, 62});
    QLMMeterButton meter({0, 0, 62, 62}, "", 12, ui::Color::white());
    meter.resetGlyph("-6.0");
    EXPECT_EQ(meter.glyph().text().runs().at(0).font, QLMUITheme::textFontOfSize(12));
    // The box is 18 points high and centred: (62 - 18) / 2 = 22. The button below is just 16 high,
    // so its box shrinks to that height and starts at 0.
    EXPECT_EQ(meter.glyph().frame(), (ui::Rect{0, 22, 62, 18}));
    EXPECT_EQ(meter.spotlight().frame(), (ui::Rect{6, 23, 50, 22}));

    const QLMMeterButton low({0, 0, 62, 16}, "0", 12, ui::Color::white());
    EXPECT_EQ(low.glyph().frame(), (ui::Rect{0, 0, 62, 16}));
    EXPECT_EQ(low.spotlight().frame().size(), (ui::Size{4, 16}));
}

} // namespace
} // namespace qlm::test
