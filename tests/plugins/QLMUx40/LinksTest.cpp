/*
 * Checks what becomes of the side channel's pan and tilt settings while they are linked to the mid
 * channel's. The fixture starts with both links off and the followers unlike their leaders, opens
 * a window on the rig, and reads the followers twice: as the host holds them and as the window
 * shows them. While the links are on, the two readings part. A link switched off by click or
 * automation writes the leaders' values into the followers, whereas undo, paste, a slot change, a
 * restored state or a preset brings back stored values.
 */
#include "host/State.h"
#include "tests/plugins/QLMUx40/MidSideRig.h"
#include "tests/support/window/WindowRig.h"

namespace qlm::test {
namespace {

/// Both links are off, and every follower differs from its leader.
const Settings kApart{{"Mid Pan", -20},
                      {"Side Pan", 30},
                      {"Advanced Pan Link", 0},
                      {"Mid Tilt Range Low", 100},
                      {"Side Tilt Range Low", 3000},
                      {"Mid Tilt Range High", 900},
                      {"Side Tilt Range High", 9000},
                      {"Side Tilt Loudness Mode", 0},
                      {"Advanced Tilt Link", 0}};

using Followers = std::array<float, 4>;
constexpr Followers kOwnValues{30, 3000, 9000, 0};
// The first three are the Mid values in kApart. The 2 is what the Mid Tilt Loudness Mode has by
// default, as kApart does not set it.
constexpr Followers kLeadersValues{-20, 100, 900, 2};

class MidSideLinks : public testing::Test {
protected:
    MidSideLinks() {
        window.settle();
        window.clickOn(*window.ui().powerBox().gear());
        window.settle();
    }

    // Toggles, so a second call switches both links off again.
    void clickLinks() {
        window.clickOn("AdvancedPanLink");
        window.clickOn("AdvancedTiltLink");
        window.settle();
    }

    void automateLinks(double value) {
        rig.apply({{"Advanced Pan Link", value}, {"Advanced Tilt Link", value}});
        window.settle();
    }

    Followers held() const {
        return {rig.get("Side Pan"), rig.get("Side Tilt Range Low"), rig.get("Side Tilt Range High"),
                rig.get("Side Tilt Loudness Mode")};
    }

    Followers shown() const {
        return {window.shown("SidePan"), window.shown("SideTiltRangeLow"), window.shown("SideTiltRangeHigh"),
                window.shown("SideTiltLoudnessMode")};
    }

    void expectUnlinkedAt(const Followers& values) {
        window.settle();
        // A link is 0 or 1, so the sum is 0 only with both off.
        EXPECT_EQ(rig.get("Advanced Pan Link") + rig.get("Advanced Tilt Link"), 0);
        EXPECT_EQ(held(), values);
        EXPECT_EQ(shown(), values);
    }

    // The window is built on the rig, so the rig has to be declared first.
    MidSideRig rig{kApart};
    WindowRig window{rig};
};

TEST_F(MidSideLinks, OpeningTheWindowChangesNothing) {
    MidSideRig untouched(kApart);
    EXPECT_EQ(hostValues(rig), hostValues(untouched));
    EXPECT_TRUE(window.takeGestures().empty());
    expectUnlinkedAt(kOwnValues);
}

TEST_F(MidSideLinks, FollowersShowTheirLeadersAndKeepTheirOwnValues) {
    clickLinks();
    EXPECT_EQ(shown(), kLeadersValues);
    EXPECT_EQ(held(), kOwnValues);

    rig.set("Side Pan", 80);
    window.enter("MidPan", "55");
    window.settle();
    EXPECT_EQ(window.shown("SidePan"), 55);
    EXPECT_EQ(rig.get("Side Pan"), 80);
}

TEST_F(MidSideLinks, ClickingALinkOffHandsTheLeadersOn) {
    clickLinks();
    // Written while the link is on, so it gives way to the leader's -20 when the link goes off.
    rig.set("Side Pan", 80);
    clickLinks();
    expectUnlinkedAt(kLeadersValues);
}

TEST_F(MidSideLinks, AutomatingALinkOffHandsTheLeadersOn) {
    automateLinks(1);
    rig.set("Side Pan", 80);
    window.settle();
    automateLinks(0);
    expectUnlinkedAt(kLeadersValues);
}

TEST_F(MidSideLinks, UndoAndRedoGiveExactlyWhatWas) {
    clickLinks();
    window.shortcut('z');
    // One undo takes back both clicks, and the followers return to 30, 3000, 9000 and 0 instead of
    // taking the leaders' values.
    expectUnlinkedAt(kOwnValues);

    window.shortcut('y');
    window.settle();
    EXPECT_EQ(shown(), kLeadersValues);
    EXPECT_EQ(held(), kOwnValues);
}

TEST_F(MidSideLinks, UndoLeavesAParameterWithoutACellAlone) {
    rig.set("Mid Tilt Range Link Ratio", 500);
    const auto before = hostValues(rig);
    clickLinks();
    window.shortcut('z');
    EXPECT_EQ(hostValues(rig), before);
}

TEST_F(MidSideLinks, TheOtherSlotComesBackAsItWasLeft) {
    window.clickOn(window.ui().presetBar().ab().arrow());
    window.settle();
    automateLinks(1);
    // Going back takes both links from 1 to 0, as automation could, yet must not hand the leaders
    // on.
    window.clickOn(window.ui().presetBar().ab().a());
    expectUnlinkedAt(kOwnValues);
}

TEST_F(MidSideLinks, PastingGivesWhatWasCopied) {
    window.shortcut('c');
    clickLinks();
    window.shortcut('v');
    expectUnlinkedAt(kOwnValues);
}

TEST_F(MidSideLinks, ARestoredStateIsTakenWhole) {
    const std::string saved = host::saveState(rig.instance());
    clickLinks();
    host::restoreState(rig.instance(), saved);
    expectUnlinkedAt(kOwnValues);
}

TEST_F(MidSideLinks, APresetThatSwitchesALinkOffKeepsItsOwnSide) {
    clickLinks();
    window.stepToPreset(
        static_cast<int>(window.ui().config().presets()->presetKeyForPresetName("Lean Sides")));
    // The values are the preset's own; a handover would write the mid's over them.
    expectUnlinkedAt({0, 100, 800, 3});
    EXPECT_FALSE(window.ui().presetBar().dirty());
}

} // namespace
} // namespace qlm::test
