/*
 * Follows a value between the window, the host and the sound: drags and clicks going out as
 * gestures, automation coming in, and the rules that dim or disable cells because of other
 * parameters. The rig plays the host, while the window both makes the input and collects the
 * gestures sent, which are taken in stages so that each stage can be checked apart. The last test
 * closes windows in the middle of a drag and of animations to see that they release and cancel
 * what they began.
 */
#include "tests/externals/AAX/GUI/TremoloWindow.h"

#include "tests/support/Signals.h"

#include <algorithm>

namespace qlm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(TremoloWindow, ADragTouchesSetsAndReleasesAndIsHeard) {
    const auto lowestLevel = [this] {
        // The input is constant, so any dip comes from the tremolo. The first half is left out to
        // let the changed settings take hold, and the other 24000 samples are half a second at 48
        // kHz, or two cycles at the starting 4 Hz.
        const auto out = rig.render({std::vector<float>(48000, 0.5F)}).front();
        return *std::min_element(out.begin() + 24000, out.end());
    };
    // Without tube colour the level comes back as the 0.5 that went in once Depth is 0.
    rig.set("Tube Color", 0);
    EXPECT_LT(lowestLevel(), 0.01);

    window.press(window.handleOf("Depth"));
    // The pointer goes 400 points down, and Depth ends at the bottom of its range. One touch
    // covers the whole movement, and the release waits for the button.
    window.moveTo(window.handleOf("Depth") - ui::Point{0, 400});
    EXPECT_THAT(window.takeGestures(), ElementsAre("touch Depth"));
    EXPECT_EQ(rig.get("Depth"), 0);
    window.release();
    EXPECT_THAT(window.takeGestures(), ElementsAre("release Depth"));
    EXPECT_NEAR(lowestLevel(), 0.5, 0.001);
}

TEST_F(TremoloWindow, AClickWithAModifierIsOfferedToTheHost) {
    window.click(window.handleOf("Wave"), ui::kCommand | ui::kControl);
    // With Command and Control the host gets a click in place of a touch, and the release still
    // follows. With Shift the cell sends its usual pair.
    EXPECT_THAT(window.takeGestures(), ElementsAre("click Wave 10", "release Wave"));
    window.click(window.handleOf("Wave"), ui::kShift);
    EXPECT_THAT(window.takeGestures(), ElementsAre("touch Wave", "release Wave"));
}

TEST_F(TremoloWindow, AutomationMovesTheControlAndIsNotSentBack) {
    const ui::Point before = window.handleOf("Wave");
    rig.set("Wave", 100).set("Tempo Sync", "Manual").set("Tempo", 99.9);
    window.settle();
    EXPECT_GT(window.handleOf("Wave").y, before.y + 100);
    // The cell cuts 99.9 down to 99 for display but must not write that back, so the parameter
    // keeps its fraction.
    EXPECT_EQ(window.shown("Tempo"), 99);
    EXPECT_FLOAT_EQ(rig.get("Tempo"), 99.9F);
    EXPECT_THAT(window.takeGestures(), IsEmpty());
}

TEST_F(TremoloWindow, RulesDimAndDisable) {
    const auto dimmed = [this] {
        std::vector<std::string> names;
        // Advancing by no time lets the rules see the latest values without running any animation.
        window.advance(0);
        for (const QLMParameterControl* cell : window.ui().parameterControls())
            if (cell->isDimmed())
                names.push_back(cell->parameter().codesafeName);
        return names;
    };
    EXPECT_THAT(dimmed(), ElementsAre("Note", "Tempo", "TempoSync"));
    window.clickOn("RateMode");
    EXPECT_THAT(dimmed(), ElementsAre("Rate"));

    // Dimming and disabling are separate: in note mode Tempo is no longer dimmed, yet it stays
    // disabled until the click turns the sync off.
    EXPECT_TRUE(window.cell("Tempo").primaryControl().isDisabled());
    window.clickOn("TempoSync");
    EXPECT_FALSE(window.cell("Tempo").primaryControl().isDisabled());

    window.shortcut('o');
    EXPECT_EQ(rig.get("Master On/Off"), 0);
    // The one cell left undimmed is the master switch, which has to stay usable to turn the rest
    // back on.
    EXPECT_EQ(dimmed().size(), window.ui().parameterControls().size() - 1);
    window.clickOn("MasterOnOff");
    EXPECT_THAT(dimmed(), ElementsAre("Rate"));
}

TEST_F(TremoloWindow, TheRateModesMenuConvertsBothWays) {
    const auto choose = [this](std::string_view title) {
        window.rightClick(WindowRig::centerOf(window.cell("RateMode")));
        EXPECT_TRUE(window.chooseMenuItem(title));
        window.settle();
    };
    choose("Convert Hz to Nearest Note");
    EXPECT_EQ(rig.get("Rate Mode"), 0);
    // At 120 BPM a quarter note lasts 0.5 s, so an eighth lasts 0.25 s and comes round 4 times a
    // second.
    EXPECT_EQ(rig.get("Note"), 9) << "4 Hz are eighth notes at 120 BPM";

    rig.set("Note", "1/2");
    window.settle();
    choose("Convert Note to Hz");
    EXPECT_EQ(rig.get("Rate Mode"), 1);
    // A half note at 120 BPM lasts one second, hence 1 Hz.
    EXPECT_EQ(rig.get("Rate"), 1);
}

TEST(Window, StereoPhaseIsLockedOnlyInMono) {
    for (const uint32_t outputs : {1U, 2U}) {
        PlugInRig rig("VuroControl", {.layout = {1, outputs}});
        rig.set("Stereo Phase", 90);
        const WindowRig window(rig);
        EXPECT_EQ(window.cell("StereoPhase").primaryControl().isDisabled(), outputs == 1);
        // With one output the cell shows 0 although the parameter was set to 90 before the window
        // opened.
        EXPECT_EQ(window.shown("StereoPhase"), outputs == 1 ? 0 : 90);
    }
}

TEST(Window, ClosingAtAnyMomentLeavesNothingBehind) {
    // The clock is declared outside the loop so that it outlives each rig and can still run
    // whatever they left scheduled.
    TestClock clock;
    // Before the sketch, as it fades in, and with drawers in motion.
    for (const double seconds : {0.0, 0.05, 0.4, 1.005, 1.5}) {
        PlugInRig rig("VuroControl");
        int touches = 0;
        {
            WindowRig window(rig);
            window.advance(seconds);
            // The drag is left unfinished on purpose, so closing the window has to end it.
            window.press(window.handleOf("Depth"));
            window.moveTo({0, 0});
            rig.set("Swing", 20);
            for (const char key : {'a', 'p', 'a'})
                window.shortcut(key);
            window.advance(0.05);
            // The observer is set after the touch was sent, so it counts only the release, which
            // makes -1.
            rig.instance().setGestureObserver([&](host::Instance::Gesture gesture, std::string_view) {
                touches += gesture == host::Instance::Gesture::kTouch ? 1 : -1;
            });
        }
        EXPECT_EQ(touches, -1) << "the drag's touch is released";
    }
    // The bundle has been unloaded, so anything of it that was still scheduled would crash here.
    clock.advance(5);
    EXPECT_FALSE(sys::runloop::timeToNextCall());
}

} // namespace
} // namespace qlm::test
