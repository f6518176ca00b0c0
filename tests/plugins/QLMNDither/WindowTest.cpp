/*
 * Drives the plug-in through its parameters and its sound, then checks what the window shows. The
 * curve is read as geometry, from the points of its path, while the noise dots are read as pixels
 * from a snapshot. Parameter changes need a settle() before the sketch is read.
 */
#include "plugins/QLMNDither/src/ui/QLMNDitherParameterSketch.h"
#include "tests/support/Signals.h"
#include "tests/support/window/WindowRig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qlm::test {
namespace {

class DitherWindow : public ::testing::Test {
protected:
    DitherWindow() { window.settle(); }

    [[nodiscard]] const ndither::ParameterSketch& sketch() const {
        return dynamic_cast<const ndither::ParameterSketch&>(*window.ui().sketch());
    }

    /// A row of pixels under the curve's high end.
    std::vector<double> dots() {
        const ui::Image picture = window.snapshot();
        std::vector<double> row;
        for (double x = 10; x < 58; ++x)
            row.push_back(picture.colorAt(sketch().convertToWindow({x, 6})).green);
        return row;
    }

    // The window refers to the rig, so the rig is declared first and destroyed last.
    PlugInRig rig{"NimbDither"};
    WindowRig window{rig};
};

TEST_F(DitherWindow, TheCurveIsTheNoisesLevelAndShape) {
    const auto heights = [this](std::string_view amount, std::string_view shaping) {
        rig.set("Dither Amount", amount).set("Noise Shaping", shaping);
        window.settle();
        const auto& points = sketch().curve().path().elements();
        return std::pair(points[64].point.y / 62, points.back().point.y / 62);
    };
    // Heights are fractions of a 48 dB range that starts at -14.4 dB: a gain of 1 lies at 14.4 /
    // 48 = 0.3, and 0.5, at -6.02 dB, at about 0.175.
    for (const auto& [amount, gain] : {std::pair("High", 1.0), {"Optimal", 0.8}, {"Low", 0.5}}) {
        const auto [middle, top] = heights(amount, "None");
        EXPECT_NEAR(middle, (toDb(gain) + 14.4) / 48, 1e-4);
        EXPECT_NEAR(top, middle, 1e-4);
    }
    // The target rises by 20 log10(39.32 + 1) dB at the top of the band, times 0.75 for Medium.
    const auto [middle, top] = heights("High", "Medium");
    // This is about 24.1 dB, or half of the height.
    EXPECT_NEAR((top - middle) * 48, 0.75 * toDb(40.32), 0.3);

    heights("None", "Medium");
    EXPECT_TRUE(sketch().curve().isHidden());
    EXPECT_FALSE(window.ui().powerBox().gear());
}

TEST_F(DitherWindow, TheDotsFlickerUntilTheOutputIsBlanked) {
    // Plays the last 4800 frames once more and compares the two rows exactly, so a change in a
    // single pixel counts as flicker.
    const auto flickersAfter = [this](const std::vector<float>& sound) {
        window.play({sound});
        const auto before = dots();
        window.play({{sound.end() - 4800, sound.end()}});
        return dots() != before;
    };
    EXPECT_TRUE(flickersAfter(noise(9600, 0.1)));
    EXPECT_FALSE(flickersAfter(std::vector<float>(48000)));
    EXPECT_TRUE(sketch().noise().isHidden());
    EXPECT_FALSE(sketch().curve().isHidden());
    EXPECT_TRUE(flickersAfter(noise(9600, 0.1)));
}

TEST_F(DitherWindow, TheDotsKeepUpWhileTheHostRendersNothing) {
    EXPECT_TRUE(sketch().noise().isHidden()) << "no noise has been added yet";
    window.play({noise(9600, 0.1)});
    // The background's brightness, taken away from the row of dots. It is kept from before the
    // theme changes, so the later check asks for dots no brighter than the first theme's ground.
    const double ground = window.colorAt(sketch().convertToWindow({31, 50})).green;
    EXPECT_GT(std::ranges::max(dots()), ground + 0.02);

    // Nothing is played from here on, so the dots have to be redrawn without new audio.
    window.shortcut('t');
    window.settle();
    EXPECT_LE(std::ranges::max(dots()), ground + 0.01) << "the dark theme has dark dots";

    rig.set("Dither Amount", "None");
    window.settle();
    EXPECT_TRUE(sketch().noise().isHidden());
}

} // namespace
} // namespace qlm::test
