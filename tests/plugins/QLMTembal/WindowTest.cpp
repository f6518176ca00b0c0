/*
 * Checks the panner's own drawing: the bars beside the amount sliders and the goniometer's dots.
 * Parameters are set on the rig, the window is advanced or fed with sound, and the result is read
 * from frames, plotted points or pixels. The last test feeds the goniometer layer by hand, without
 * a plug-in.
 */
#include "externals/Native-UI/controls/QLMVerticalSlider.h"
#include "plugins/QLMTembal/src/ui/QLMTembalParameterSketch.h"
#include "tests/support/Signals.h"
#include "tests/support/window/WindowRig.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

TEST(TembalWindow, TheAmountBarsFollowThePanAndLeanWithTheFlip) {
    PlugInRig rig("Tembal");
    WindowRig window(rig);
    for (const std::string stage : {"Level", "Delay", "Spectral", "Phase"}) {
        SCOPED_TRACE(stage);
        auto& slider = dynamic_cast<QLMVerticalSlider&>(window.cell(stage + "PanAmt").primaryControl());
        // Advances the window by no time, so that it takes up the new value, and returns a copy of
        // the frame, which later calls therefore leave unchanged.
        const auto barWith = [&](const std::string& name, double value) {
            rig.set(name, value);
            window.advance(0);
            return slider.scalarIndicator().frame();
        };
        rig.set(stage + " Pan Amt", 50);
        const ui::Rect centred = barWith("Master Pan", 0);
        EXPECT_EQ(centred.height, 0);

        // The height is pan times amount: 60 % of 50 % is 0.3 of the rail, and 0.6 once the amount
        // is 100.
        const ui::Rect left = barWith("Master Pan", -60);
        EXPECT_NEAR(left.height, 0.3 * slider.trackRail().height, 1);
        EXPECT_EQ(left.x, centred.x - 2);
        EXPECT_EQ(barWith(stage + " Pan Flip", 1).x, centred.x + 2);
        EXPECT_NEAR(barWith(stage + " Pan Amt", 100).height, 0.6 * slider.trackRail().height, 1);
    }
}

TEST(TembalWindow, TheGoniometerShowsWhereTheSoundIs) {
    PlugInRig rig("Tembal", {.layout = {1, 2}});
    WindowRig window(rig);
    window.settle();
    const auto& dots = dynamic_cast<const tembal::ParameterSketch&>(*window.ui().sketch()).goniometer();

    window.play({sine(6 * 48000, 440, 48000, 0.5)});
    EXPECT_LT(peak(dots.pointsX()), 1e-5) << "mono is a vertical line";
    EXPECT_NEAR(peak(dots.pointsY()), 0.68 * std::numbers::sqrt2, 0.01);
    // Compares a point on the vertical line with one 10 to its side.
    const ui::Point onLine = WindowRig::centerOf(*window.ui().sketch()) + ui::Point{0, 15};
    EXPECT_GT(window.colorAt(onLine).red, window.colorAt(onLine + ui::Point{10, 0}).red + 0.3);

    rig.set("Master Pan", 100);
    window.play({sine(48000, 440, 48000, 0.5)});
    EXPECT_LT(largestDifference(dots.pointsX(), dots.pointsY()), 1e-5)
        << "right alone is the rising diagonal";

    window.shortcut('o');
    window.advance(0.1);
    EXPECT_TRUE(dots.isHidden());
}

TEST(Goniometer, TakesNoMoreThanItHoldsAndNothingFromEmptySlots) {
    std::vector<float> samples(8, 0.5F);
    // Claims far more frames than the vectors hold, so the layer has to limit the count to its own
    // 8.
    float frames = 1e9F;
    float* slots[]{samples.data(), nullptr, &frames};
    QLMGoniometerLayer dots(8, 0.7F);

    // One of the two channels is missing, so nothing may be plotted although the other has
    // samples.
    dots.plot({.mMeters = slots}, 0.01);
    EXPECT_TRUE(dots.pointsX().empty());
    slots[1] = samples.data();
    dots.plot({.mMeters = slots}, 0.01);
    EXPECT_EQ(dots.pointsX().size(), 8U);
}

} // namespace
} // namespace qlm::test
