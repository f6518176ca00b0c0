/*
 * Checks a row of text segments of which one is selected. With two values a quick click flips to
 * the other one on release, while a press held for about 0.2 s picks the segment under the mouse;
 * with more values the press picks at once. The tests step the clock to either side of that limit
 * and compare the order of the reports.
 */
#include "externals/Native-UI/controls/QLMToggleControl.h"

#include <gtest/gtest.h>

#include "tests/externals/Native-UI/controls/ShownControl.h"

namespace qlm::test {
namespace {

using Toggle = ShownControl<QLMToggleControl>;

constexpr ui::Size kSize{300, 30};

// Segment widths depend on the text, so the tests ask the layout for a point and do not write it
// down.
ui::Point segment(const Toggle& toggle, size_t index) {
    return toggle->values().at(index).frame().center();
}

TEST(ToggleControl, AQuickClickFlipsTwoValuesOnReleaseWhereverItLands) {
    Toggle toggle(choiceFor(kSwitchRow), kSize);
    toggle.window.click(segment(toggle, 0));
    toggle.window.settle();
    EXPECT_EQ(toggle.reports(), (Reports{"began", "value 1", "ended"}));
    // This point is on neither segment, yet the click still flips 1 back to 0.
    toggle.window.click({1, 1});
    EXPECT_EQ(toggle->floatValue(), 0);
}

TEST(ToggleControl, AHeldPressPicksItsSegmentAndDoesNotFlip) {
    Toggle toggle(choiceFor(kSwitchRow), kSize);
    toggle.window.press(segment(toggle, 0));
    toggle.window.advance(0.19);
    EXPECT_EQ(toggle.reports(), Reports{"began"});
    // 0.19 + 0.02 s passes the limit. The pick is reported although the value was 0 already, and
    // the release that follows does not flip it.
    toggle.window.advance(0.02);
    toggle.window.release();
    EXPECT_EQ(toggle.reports(), (Reports{"value 0", "ended"}));
}

TEST(ToggleControl, AFastDragIsNotPulledBackToWhereItBegan) {
    Toggle toggle(choiceFor(kSwitchRow), kSize);
    toggle.window.press(segment(toggle, 0));
    toggle.window.moveTo(segment(toggle, 1));
    // Time runs past the hold limit here. The pick of segment 0 that the press had waiting must
    // have been dropped by the move, or it would undo value 1.
    toggle.window.settle();
    toggle.window.release();
    EXPECT_EQ(toggle.reports(), (Reports{"began", "value 1", "ended"}));
}

TEST(ToggleControl, ADoubleClickEndsOnTheSegmentThatWasClicked) {
    Toggle toggle(choiceFor(kSwitchRow), kSize);
    toggle.window.click(segment(toggle, 1));
    toggle.window.advance(0.15);
    toggle.window.press(segment(toggle, 1));
    // The first click flipped 0 to 1. This press is also shorter than the hold limit, but as the
    // second of a double click it must not flip back to 0.
    toggle.window.advance(0.1);
    toggle.window.release();
    EXPECT_EQ(toggle->floatValue(), 1);
}

TEST(ToggleControl, WithMoreValuesThePressPicksAtOnceAndADragGoesByXAlone) {
    Toggle toggle(choiceFor(kWaveRow), kSize);
    toggle.window.press(segment(toggle, 2));
    // y = 500 is far outside the control and still picks segment 3. x = 1 is left of the whole row
    // and leaves the value at 3.
    toggle.window.moveTo({segment(toggle, 3).x, 500});
    toggle.window.moveTo({1, 15});
    toggle.window.release();
    EXPECT_EQ(toggle.reports(), (Reports{"value 2", "began", "value 3", "value 3", "ended"}));
}

TEST(ToggleControl, SegmentsFormACentredRowAndTheFrameFollowsWholeValues) {
    Toggle toggle(choiceFor(kSwitchRow), kSize);
    const ui::TextLayer& off = toggle->values()[0];
    const ui::TextLayer& on = toggle->values()[1];
    const double offWidth = off.text().size().width + 16;
    const double onWidth = on.text().size().width + 16;
    // A segment is its text plus 16 points, and the row as a whole is centred on x = 150, half of
    // the 300 point width.
    const double left = 150 - (offWidth + onWidth) / 2;
    EXPECT_EQ(off.frame(), (ui::Rect{left, 4, offWidth, 20}.integral()));
    EXPECT_EQ(on.frame(), (ui::Rect{left + offWidth, 4, onWidth, 20}.integral()));

    const ui::Rect selection{on.frame().x, 4, on.frame().width, 24};
    // 1 has to come first: it puts the frame on the second segment, and 0.5, 7 and -1, which match
    // no segment, then leave it there with both texts dimmed.
    for (const float value : {1.0F, 0.5F, 7.0F, -1.0F}) {
        toggle->setFloatValue(value);
        EXPECT_EQ(off.opacity(), 0.6);
        EXPECT_EQ(on.opacity(), value == 1 ? 1 : 0.6);
        EXPECT_EQ(toggle->selected().frame(), selection);
    }
    EXPECT_EQ(toggle->selected().cornerRadius(), 12);
    EXPECT_EQ(toggle->highlight().frame(), selection.inset(-2, -2));
}

} // namespace
} // namespace qlm::test
