/*
 * Checks how a drawer slides in and out beside its toggle button, and which events it lets through
 * to its superview. The fixture puts the drawer and its superview in a window and can also act as
 * the drawer's delegate. The drawer's frame tells where it belongs, while the presentation tells
 * where it appears at a given moment, so the tests advance the clock and compare the two.
 */
#include "externals/Native-UI/controls/QLMDrawerView.h"

#include <gtest/gtest.h>

#include "externals/Native-UI/model/QLMConfig.h"
#include "tests/externals/Native-UI/controls/EventCounter.h"
#include "tests/externals/Native-UI/controls/SampleParameters.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {
namespace {

constexpr ui::Rect kShown{0, 30, 200, 100};
// One full width to the left of the shown place, just outside the window.
constexpr ui::Rect kHidden{-200, 30, 200, 100};

// The fixture refuses every request as a delegate, but it has a say only in the test that installs
// it.
class DrawerView : public testing::Test, public QLMDrawerViewDelegate {
protected:
    DrawerView() {
        drawer.setToggle(&gear);
        parent.addSubview(drawer);
        window.show(parent);
    }

    bool canDrawerView(QLMDrawerView&, bool visible) override {
        asked.push_back(visible);
        return false;
    }
    // During a slide this differs from the frame, which already holds the destination.
    double shownX() const { return drawer.layer().presentation().position.x; }

    TestWindow window{ui::Size{200, 130}};
    QLMConfig config{{}, {}};
    EventCounter parent{{0, 0, 200, 130}};
    QLMSymbolButton gear{{0, 0, 20, 20}, "", 10, {}};
    // Declared after the config, the superview and the toggle it is connected to, so it is
    // destroyed before them.
    QLMDrawerView drawer{kShown, config, false};
    std::vector<bool> asked;
};

TEST_F(DrawerView, SlidesInWithItsToggleLitAndLeavesFromTheFarEnd) {
    EXPECT_EQ(drawer.frame(), kHidden);
    drawer.toggleVisibility();
    EXPECT_TRUE(drawer.visible());
    EXPECT_EQ(gear.spotlight().opacity(), 1);
    window.advance(0.125);
    EXPECT_GT(shownX(), -200);
    EXPECT_LT(shownX(), -100); // it starts slowly

    drawer.toggleVisibility();
    EXPECT_FALSE(gear.selected());
    // Turning round in mid-slide does not continue from the current place: the drawer jumps to 0
    // and slides out from there.
    EXPECT_EQ(shownX(), 0);
    window.advance(0.26);
    EXPECT_EQ(shownX(), -200);
    EXPECT_EQ(drawer.frame(), kHidden);
}

TEST_F(DrawerView, DoesNotSlideToWhereItIsOrWhenToldToJump) {
    drawer.setVisibility(false);
    // A slide out would begin at 0, so staying at -200 shows that none was started.
    EXPECT_EQ(shownX(), -200);
    drawer.setAnimatesVisibility(false);
    // Without a toggle to light, the change of visibility must still work.
    drawer.setToggle(nullptr);
    drawer.setVisibility(true);
    EXPECT_EQ(shownX(), 0);
}

TEST_F(DrawerView, AShiftEndsASlideAndLeavesTheFlag) {
    drawer.setVisibility(true);
    window.advance(0.1);
    drawer.shiftIntoView();
    // The slide was still under way at 0.1 s, so reaching 0 without advancing the clock means the
    // shift cut it off.
    EXPECT_EQ(shownX(), 0);
    drawer.shiftOutOfView();
    EXPECT_EQ(shownX(), -200);
    // Shifting moves only the frame, so the drawer still counts as visible while it is out of
    // sight.
    EXPECT_TRUE(drawer.visible());
}

TEST_F(DrawerView, ARefusedToggleChangesNothing) {
    drawer.setDelegate(this);
    drawer.toggleVisibility();
    // The delegate is asked once, with the state the drawer would take on.
    EXPECT_EQ(asked, std::vector{true});
    EXPECT_FALSE(drawer.visible());
    EXPECT_FALSE(gear.selected());
    EXPECT_EQ(drawer.frame(), kHidden);
}

TEST_F(DrawerView, PassesOnPressesAndNothingElse) {
    // The drawer has to lie under the pointer, or the superview would receive the events directly.
    drawer.shiftIntoView();
    window.drag({50, 50}, {60, 60});
    window.scroll({50, 50}, 1);
    EXPECT_EQ(parent.presses, 1);
    EXPECT_EQ(parent.others, 0);
}

TEST_F(DrawerView, IsTransparentUntilAskedForTheTexture) {
    const DarkTheme dark;
    drawer.shiftIntoView();
    // The white of the window shows through, even with a dark theme.
    EXPECT_EQ(window.colorAt({50, 50}), ui::Color::white());
    drawer.setDrawsPatternedBackground(true);
    EXPECT_LT(window.colorAt({50, 50}).red, 0.6);
}

} // namespace
} // namespace qlm::test
