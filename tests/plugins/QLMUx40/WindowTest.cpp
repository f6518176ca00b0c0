/*
 * Drives the mid/side processor's window by clicks, typed text and shortcuts, then compares what
 * it draws with the host's parameters and the sound played. A test builds a rig, opens a WindowRig
 * on it and calls settle before reading, so that the window has caught up with the last change.
 * The checks cover solos, tilt ranges, the meters in the gain sliders and the sketch, which shows
 * a goniometer, tilt curves or neither. The last test saves pictures of the views in both themes.
 */
#include "externals/Native-UI/controls/QLMVerticalSlider.h"
#include "plugins/QLMUx40/src/ui/QLMUx40ParameterSketch.h"
#include "tests/plugins/QLMUx40/MidSideRig.h"
#include "tests/support/window/WindowRig.h"

namespace qlm::test {
namespace {

using Sketch = ux40::ParameterSketch;

/// Waits for it to appear.
Sketch& sketchOf(WindowRig& window) {
    window.settle();
    // The cast is to a reference, so a sketch of another type throws std::bad_cast instead of
    // giving null. The result lives no longer than the window.
    return dynamic_cast<Sketch&>(*window.ui().sketch());
}

TEST(MidSideWindow, OneSoloEndsTheOther) {
    MidSideRig rig;
    WindowRig window(rig);
    const auto solosAfterClicking = [&](const char* cell) {
        window.clickOn(cell);
        window.settle();
        EXPECT_EQ(window.shown("MidSolo"), rig.get("Mid Solo"));
        return std::pair<int, int>(rig.get("Mid Solo"), rig.get("Side Solo"));
    };
    EXPECT_EQ(solosAfterClicking("MidSolo"), std::pair(1, 0));
    EXPECT_EQ(solosAfterClicking("SideSolo"), std::pair(0, 1));
    EXPECT_EQ(solosAfterClicking("MidSolo"), std::pair(1, 0));

    // Only clicks make the solos exclusive. With both on, the next click on MidSolo switches Mid
    // off and leaves Side alone.
    rig.set("Side Solo", 1);
    window.settle();
    EXPECT_EQ(rig.get("Mid Solo"), 1) << "automation may have both";
    EXPECT_EQ(solosAfterClicking("MidSolo"), std::pair(0, 1));
}

TEST(MidSideWindow, TheEndsOfARangePushEachOtherAnOctaveAway) {
    // With the link on, the Side cells would show the Mid values instead of their own.
    MidSideRig rig({{"Advanced Tilt Link", 0}});
    WindowRig window(rig);
    window.clickOn(*window.ui().powerBox().gear());
    window.settle();
    for (const std::string channel : {"Mid", "Side"}) {
        const auto rangeAfterTyping = [&](const char* end, const char* hertz) {
            window.enter(channel + "TiltRange" + end, hertz);
            window.settle();
            return std::pair<int, int>(rig.get(channel + " Tilt Range Low"),
                                       rig.get(channel + " Tilt Range High"));
        };
        // Low stays at 250, as 1500 is more than an octave above it. Then a Low of 1000 pushes
        // High from 1500 to 2000, and a High of 100 pulls Low from 1000 down to 50.
        EXPECT_EQ(rangeAfterTyping("High", "1500"), std::pair(250, 1500));
        EXPECT_EQ(rangeAfterTyping("Low", "1k"), std::pair(1000, 2000));
        EXPECT_EQ(rangeAfterTyping("High", "100"), std::pair(50, 100));
    }
}

TEST(MidSideWindow, TheGainSlidersMeterTheirChannels) {
    MidSideRig rig;
    WindowRig window(rig);
    window.settle();
    const auto barOf = [&](const char* cell) {
        auto& slider = dynamic_cast<QLMVerticalSlider&>(window.cell(cell).primaryControl());
        return slider.scalarIndicator().frame().height;
    };
    // Left is mid + side and right is mid - side, so the processor's halved sum and difference
    // give back the two levels.
    const auto playLevels = [&](float mid, float side) {
        window.play({std::vector(3 * kSecond, mid + side), std::vector(3 * kSecond, mid - side)});
    };

    // A side of 4 is 12.04 dB, just over the meter's top, so its bar has the full height by which
    // the later ones are judged.
    playLevels(0, 4);
    const double full = barOf("SideGain");
    EXPECT_GT(full, 100);
    EXPECT_EQ(barOf("MidGain"), 0);

    // The fader's law: the fourth root of the gain, from -96 to +12 dB.
    const auto law = [](double gain) { return (std::pow(gain / fromDb(12), 0.2512) - 0.044) / 0.956; };
    // The law gives about 0.575 of the full height for 0.5, and 0.302 for 0.05. The side bar has
    // to fall from the top within the three seconds played.
    playLevels(0.5, 0.05F);
    EXPECT_NEAR(barOf("MidGain"), full * law(0.5), 1.5);
    EXPECT_NEAR(barOf("SideGain"), full * law(0.05), 1.5);
}

TEST(MidSideWindow, TheGoniometerDrawsMonoUprightAndTheSideAcross) {
    MidSideRig rig;
    WindowRig window(rig);
    const QLMGoniometerLayer& goniometer = sketchOf(window).goniometer();
    const auto tone = sine(kSecond, 440, kRate, 1);

    window.play({tone});
    // Equal channels have no side, so X is exactly 0. The layer holds the samples of one picture
    // at 60 a second: 48000 / 60 = 800, or more than seven cycles of the tone, enough to contain
    // its peak.
    EXPECT_EQ(peak(goniometer.pointsX()), 0);
    EXPECT_NEAR(peak(goniometer.pointsY()), 0.7 * std::sqrt(2), 0.01);
    EXPECT_EQ(goniometer.pointsY().size(), kSecond / 60) << "each sample is shown once";

    window.play({tone, sine(kSecond, 440, kRate, -1)});
    EXPECT_NEAR(peak(goniometer.pointsX()), 0.7 * std::sqrt(2), 0.01);
    EXPECT_EQ(peak(goniometer.pointsY()), 0);
}

TEST(MidSideWindow, ClicksAndTheFocusChooseWhatTheSketchShows) {
    MidSideRig rig;
    WindowRig window(rig);
    const Sketch& sketch = sketchOf(window);
    using Shown = std::pair<bool, bool>; // goniometer, curves
    const auto shownAfterClicking = [&](ui::Point point) {
        window.click(point);
        window.settle();
        return Shown(!sketch.goniometer().isHidden(), !sketch.curve(ux40::kMid).isHidden());
    };
    EXPECT_EQ(shownAfterClicking(window.handleOf("SideTiltGain")), Shown(false, true));
    EXPECT_EQ(shownAfterClicking(window.handleOf("SideGain")), Shown(true, false));
    // Clicks on the sketch itself go round from the goniometer, where the last click left it, to
    // the curves, to nothing and back.
    for (const Shown& next : {Shown(false, true), Shown(false, false), Shown(true, false)})
        EXPECT_EQ(shownAfterClicking(WindowRig::centerOf(sketch)), next);
}

TEST(MidSideWindow, TheCurvesFollowGainModeAndLink) {
    MidSideRig rig({{"Mid Tilt Gain", 12},
                    {"Side Tilt Gain", -6},
                    {"Mid Tilt Range Low", 100},
                    {"Mid Tilt Range High", 1000},
                    {"Mid Tilt Loudness Mode", 1},
                    {"Side Tilt Range Low", 200},
                    {"Side Tilt Range High", 400},
                    {"Side Tilt Loudness Mode", 3}});
    WindowRig window(rig);
    const Sketch& sketch = sketchOf(window);
    // The square is 48 dB high with 0 dB in the middle, so -12 dB lies a quarter of its height
    // below the centre.
    const auto expectEnds = [&](ux40::Channel channel, double leftDb, double rightDb) {
        window.settle();
        const ui::Rect square = sketch.goniometer().frame();
        const auto decibels = [&](const auto& element) {
            return (element.point.y - square.midY()) / square.height * 48;
        };
        EXPECT_NEAR(decibels(sketch.curve(channel).path().elements().front()), leftDb, 0.1);
        EXPECT_NEAR(decibels(sketch.curve(channel).path().elements().back()), rightDb, 0.1);
    };
    // A tilt gain of 12 spreads the ends 24 dB apart, and mode 1 centres them around 0.
    expectEnds(ux40::kMid, -12, 12);
    rig.set("Mid Tilt Range High", 300);
    // The link is on, so Side takes Mid's mode 1, while its gain of -6 remains its own. Its own
    // mode 3 would give 12 and 0.
    expectEnds(ux40::kSide, 6, -6);

    rig.apply({{"Advanced Tilt Link", 0}, {"Side Tilt Loudness Mode", 2}});
    // Unlinked, Side follows its own mode: 2 holds the low end at 0 dB, and 3 holds the high end
    // there.
    expectEnds(ux40::kSide, 0, -12);
    rig.set("Side Tilt Loudness Mode", 3);
    expectEnds(ux40::kSide, 12, 0);
}

/// The pictures are also for people to look at.
TEST(MidSideWindow, DrawsItsViewsInBothThemes) {
    MidSideRig rig({{"Mid Tilt Gain", -2}, {"Side Tilt Gain", 3}, {"Mono Below Freq", 120}});
    WindowRig window(rig, 2);
    const Channels music{noise(kSecond / 2, 0.2, 1), noise(kSecond / 2, 0.2, 2)};
    const auto save = [&](const std::string& name) {
        window.settle();
        window.play(music);
        window.savePicture("Ostvale-" + name);
    };

    for (const std::string theme : {"light", "dark"}) {
        save("main-" + theme);
        // The first pass relies on the window opening in the light theme; the shortcut at the end
        // of the loop switches to the other for the next pass.
        EXPECT_EQ(window.colorAt({20, 480}).red > 0.5, theme == "light");
        window.clickOn(*window.ui().powerBox().gear());
        window.settle();
        window.click(window.handleOf("MidTiltRangeLow"));
        save("advanced-" + theme);
        window.shortcut('p');
        save("presets-" + theme);
        window.shortcut('p');
        window.shortcut('t');
    }
}

} // namespace
} // namespace qlm::test
