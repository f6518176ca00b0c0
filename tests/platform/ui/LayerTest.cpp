/*
 * Exercises layers through a test window: values are set, the clock is moved on and the pixels
 * shown are compared with numbers worked out by hand. A layer holds the value that was set, at
 * once, and a separate presentation that glides towards it, so the tests look at both. Several
 * tests end by asking whether the run loop still has a call waiting, because a layer at rest must
 * not keep producing frames. The fixture's black box covers 20 to 60 both ways in a window of 100
 * by 100.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/system/RunLoop.h"
#include "platform/ui/DisplayLink.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/TextLayer.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::ui {
namespace {

using test::colorDistance;

class Layers : public testing::Test {
protected:
    Layers() {
        mBox.setFrame({20, 20, 40, 40});
        mBox.setBackground(Color::black());
        root().addSublayer(mBox);
    }

    Layer& root() { return mWindow.contentView().layer(); }
    // White reads as 0 and black as 1, so over the white window this is the opacity of whatever
    // black lies there.
    double darknessAt(double x, double y) { return 1 - mWindow.colorAt({x, y}).red; }

    test::TestWindow mWindow{{100, 100}};
    Layer mBox;
};

TEST_F(Layers, AChangeGlidesOnceShownAndTurnsRoundFromWhereItIs) {
    mBox.setOpacity(0.8);
    EXPECT_NEAR(darknessAt(30, 30), 0.8, 0.01);

    // Halfway through its time the default curve, (0.25, 0.1) (0.25, 1), has covered 80.24 %.
    mBox.setOpacity(0);
    mWindow.advance(0.125);
    EXPECT_EQ(mBox.opacity(), 0);
    EXPECT_NEAR(darknessAt(30, 30), 0.8 * 0.1976, 0.01);
    {
        // The inner transaction overrides the outer one while both live: the opacity takes 2
        // seconds and the move none. The opacity sets out from what is on show, about 0.158, not
        // from the 0 that was set.
        const Transaction slow(2);
        mBox.setOpacity(1);
        const Transaction atOnce(kNoAnimation);
        mBox.setPosition({70, 70});
    }
    EXPECT_NEAR(darknessAt(80, 80), 0.8 * 0.1976, 0.01);
    mWindow.advance(1);
    // One second is half of the two, so again 19.76 % of the way is left, now of the way from
    // 0.158 to 1.
    EXPECT_NEAR(mBox.presentation().opacity, 1 - 0.1976 * (1 - 0.8 * 0.1976), 0.001);

    mWindow.settle();
    EXPECT_FALSE(sys::runloop::timeToNextCall()) << "something runs at rest";
}

TEST_F(Layers, KeyedAnimationsReverseRepeatAndReportTheirEnd) {
    std::vector<bool> ends;
    Animation pulse{Property::kScale, 1.0, 1.5, 0.1, Easing::kLinear, true};
    pulse.completion = [&](bool finished) { ends.push_back(finished); };
    mBox.addAnimation("pulse", pulse);
    // The same key replaces the first animation, which reports false; that report comes later, not
    // within this call.
    mBox.addAnimation("pulse", pulse);
    EXPECT_TRUE(ends.empty());
    // The way back began at 0.1, so at 0.15 the scale is 1.25 and the box is 50 wide, from 15 to
    // 65.
    mWindow.advance(0.15);
    EXPECT_EQ(darknessAt(15, 40), 1);
    EXPECT_EQ(darknessAt(14, 40), 0);
    mWindow.advance(0.05);
    EXPECT_THAT(ends, testing::ElementsAre(false, true));
    EXPECT_EQ(mBox.animation("pulse"), nullptr);

    mBox.addAnimation(
        "march",
        {.property = Property::kDashPhase, .from = 0.0, .to = 10.0, .duration = 2, .repeatsForever = true});
    // Three rounds of 2 seconds and a quarter of the next, hence 2.5 of 10.
    mWindow.advance(6.5);
    EXPECT_NEAR(mBox.presentation().dashPhase, 2.5, 1e-6);
    mBox.setHidden(true);
    mWindow.settle();
    EXPECT_FALSE(sys::runloop::timeToNextCall()) << "an animation that nobody sees keeps frames coming";
}

TEST_F(Layers, ACompletionMayDestroyItsLayerAndNeverOutlivesIt) {
    auto layer = std::make_unique<Layer>();
    mBox.addSublayer(*layer);
    int ends = 0;
    // Both animations end together, and the first completion destroys the layer, so the second
    // must not run. The completion still uses its captures afterwards and therefore has to outlive
    // the layer until it returns.
    const Animation fade{.from = 1.0, .to = 0.0, .completion = [&](bool) {
                             layer.reset();
                             ++ends;
                         }};
    layer->addAnimation("first", fade);
    layer->addAnimation("second", fade);
    mWindow.settle();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(mBox.sublayers().empty());
}

TEST_F(Layers, FadeAsAGroupAndMaskToRoundedBounds) {
    Layer cover;
    cover.setFrame({-10, -10, 30, 30});
    cover.setBackground(Color::black());
    mBox.addSublayer(cover);
    mBox.setOpacity(0.5);
    // Box and cover overlap here. Faded one by one they would give 0.75; as a group they stay at
    // 0.5.
    EXPECT_NEAR(darknessAt(30, 30), 0.5, 0.01);
    EXPECT_NEAR(darknessAt(15, 15), 0.5, 0.01);

    const Transaction atOnce(kNoAnimation);
    mBox.setOpacity(1);
    mBox.setMasksToBounds(true);
    EXPECT_EQ(std::pair(darknessAt(19, 21), darknessAt(21, 21)), std::pair(0.0, 1.0));
    // A radius of half the side makes a circle about (40, 40), which leaves out the corner.
    mBox.setCornerRadius(20);
    EXPECT_EQ(std::pair(darknessAt(21, 21), darknessAt(30, 30)), std::pair(0.0, 1.0));
}

TEST_F(Layers, AShadowFallsOffAsAGaussian) {
    mBox.setShadow({.radius = 4});
    mBox.setShadowOpacity(0.8);
    for (const double scale : {1, 2}) {
        mWindow.setScale(scale);
        for (const double distance : {0, 3, 7}) {
            // The radius is the standard deviation. The half comes from sampling at the pixel's
            // centre. Beyond a long straight edge a Gaussian leaves erfc(s / sqrt 2) / 2, which
            // times 0.8 gives the 0.4.
            const double sigmas = (distance + 0.5 / scale) / 4;
            EXPECT_NEAR(darknessAt(60 + distance, 40), 0.4 * std::erfc(sigmas / std::numbers::sqrt2), 0.01);
        }
    }
}

TEST_F(Layers, PointsConvertThroughBoundsOriginAndTransform) {
    mBox.setBounds({-5, -5, 40, 40});
    mBox.setTransform(Transform::rotation(std::numbers::pi / 2).then(Transform::scale(2, 2)));
    // The box's position (40, 40) is the middle of its bounds, (15, 15). The point lies (0, 20)
    // from there; undoing the scale gives (0, 10), undoing the quarter turn (10, 0), so it lands
    // on (25, 15).
    const Point point = mBox.convertFrom(root(), {40, 60});
    EXPECT_NEAR(point.x, 25, 1e-9);
    EXPECT_NEAR(point.y, 15, 1e-9);
}

TEST_F(Layers, DrawnContentIsKeptAndOnlyWhatChangedIsRepainted) {
    int drawings = 0;
    Layer track;
    track.setFrame({0, 0, 100, 100});
    track.setDrawer([&](Context& context) {
        ++drawings;
        context.fillRect({0, 90, 100, 0.5}, Color::black());
    });
    root().insertSublayer(track, 0);
    EXPECT_NEAR(darknessAt(5, 90), 0.5, 0.01);

    const uint64_t before = mWindow.repaintedPixels();
    mBox.setPosition({45, 40});
    mWindow.settle();
    EXPECT_EQ(darknessAt(64, 40), 1);
    // The old and the new place together span 20 to 65 across and 20 to 60 up.
    EXPECT_EQ(mWindow.repaintedPixels() - before, 45U * 40);
    EXPECT_EQ(drawings, 1);

    track.setNeedsDisplay();
    mWindow.settle();
    mWindow.setScale(2);
    EXPECT_EQ(std::pair(darknessAt(5, 90), darknessAt(5, 90.5)), std::pair(1.0, 0.0));
    EXPECT_EQ(drawings, 3);
}

TEST_F(Layers, RepaintingInPiecesLeavesNoTrails) {
    TextLayer text({"12.5 dB", Font::system(13), Color::black()});
    ShapeLayer ring;
    ring.setPath(Path::ellipse({-5, -5, 30, 20}));
    ring.setStroke({Color::rgb(0xFF0000), 2, {3, 2}});
    Layer pill;
    pill.setBackground(Color::rgb(0x3366CC));
    const std::array<Layer*, 4> layers{&mBox, &pill, &text, &ring};

    std::mt19937 random(3);
    const auto upTo = [&](double limit) { return std::uniform_real_distribution(0.0, limit)(random); };
    // A layer is only ever put under the root or under one that comes earlier in the array, so no
    // layer can end up inside itself.
    const std::function<void(size_t)> changes[] = {
        [&](size_t i) {
            layers[i]->setFrame({upTo(25), upTo(25), upTo(50), upTo(50)});
        },
        [&](size_t i) { layers[i]->setTransform(Transform::rotation(upTo(1))); },
        [&](size_t i) { layers[i]->setOpacity(random() % 3 / 2.0); },
        [&](size_t i) { layers[i]->setHidden(random() % 4 == 0); },
        [&](size_t i) { layers[i]->setMasksToBounds(random() % 3 == 0); },
        [&](size_t i) { layers[i]->setShadowOpacity(random() % 2); },
        [&](size_t i) { layers[i]->removeFromSuperlayer(); },
        [&](size_t i) { root().addSublayer(*layers[i]); },
        [&](size_t i) { (i > 0 ? *layers[random() % i] : root()).addSublayer(*layers[i]); }};

    for (int step = 0; step < 300; ++step) {
        for (int i = 0; i < 3; ++i) {
            changes[random() % std::size(changes)](random() % layers.size());
            mWindow.advance(upTo(0.1));
            (void)mWindow.snapshot();
        }
        const Image inPieces = mWindow.snapshot();
        // Changing the scale and back makes the window draw everything again, which gives the
        // picture that the piecewise repaints must match.
        mWindow.setScale(2);
        mWindow.setScale(1);
        const Image afresh = mWindow.snapshot();
        double worst = 0;
        for (double y = 0; y < 100; ++y)
            for (double x = 0; x < 100; ++x)
                worst = std::max(worst, colorDistance(inPieces.colorAt({x, y}), afresh.colorAt({x, y})));
        ASSERT_LT(worst, 0.05) << "at step " << step;
    }
}

TEST(DisplayLink, GivesSixtyFramesASecondUntilItIsDestroyed) {
    test::TestClock clock;
    int frames = 0;
    std::optional<DisplayLink> link;
    // The 70th frame destroys the link from within its own callback, which goes on to read only
    // its argument and must not be called again.
    link.emplace([&](double duration) {
        if (++frames == 70)
            link.reset();
        EXPECT_DOUBLE_EQ(duration, 1.0 / 60);
    });
    link->start();
    clock.advance(1);
    link->stop();
    clock.advance(1);
    EXPECT_EQ(frames, 60);
    link->start();
    clock.advance(1);
    EXPECT_EQ(frames, 70);
}

} // namespace
} // namespace qlm::ui
