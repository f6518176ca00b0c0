/*
 * Tests the base class of the parameter sketches through a subclass that records what the base
 * asks of it. Pushed values either glide to their targets, frame by frame on the display link, or
 * are drawn at once, and arrive in getFrameForParameterValues together with the change flags.
 * Further tests cover meter polling, hiding by click, theme notifications and the mapping of
 * curves into the drawing area. The display link runs on the test window's clock, so a test has to
 * advance or settle the window before it counts frames.
 */
#include "externals/Native-UI/window/QLMParameterSketch.h"

#include <gmock/gmock.h>

#include <cmath>

#include "externals/Native-UI/controls/QLMUITheme.h"
#include "platform/system/Notifications.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm {
namespace {

using testing::ElementsAre;

// The initial values, 100 and 3, are where the first glide starts.
constexpr std::array kTable{rows::percent("Depth", 0, 100, 100),
                            rows::choice("Type", {"A", "B", "C", "D"}, 3)};
constexpr double kFrame = 1 / ui::DisplayLink::kRefreshRate;

/// Records what the base asks of a product's sketch.
struct RecordingSketch : QLMParameterSketch {
    struct Frame {
        std::vector<float> values;
        std::vector<uint8_t> changes;
    };

    using QLMParameterSketch::centerLine;
    using QLMParameterSketch::getPathBounds;
    using QLMParameterSketch::QLMParameterSketch;
    using QLMParameterSketch::updatePath;

    [[nodiscard]] bool isMeter() const override { return meters; }
    [[nodiscard]] bool shouldInterpolate() const override { return interpolates; }
    // Adds a single line, so the number of sublayers tells whether the paths were added again when
    // the sketch returned to a window.
    void addPaths() override { addDashedLineAtValue(0.5F, true, layer()); }
    void colorSketchWithPrimaryColor(ui::Color) override { ++colourings; }
    void updateMeterWithDuration(double, const QLMMeteringResult&) override { ++polls; }
    // Copies the spans, so that earlier frames can still be compared after the sketch has moved
    // on.
    void getFrameForParameterValues(Values values, Values, Changes changes) override {
        frames.push_back({{values.begin(), values.end()}, {changes.begin(), changes.end()}});
    }

    void push(std::array<float, 2> values, std::array<uint8_t, 2> changes, bool animate = true) {
        updateWithParameterValues(values, changes, animate);
    }

    bool meters = false;
    bool interpolates = true;
    int colourings = 0;
    int polls = 0;
    std::vector<Frame> frames;
};

std::vector<ui::Point> pointsOf(const ui::ShapeLayer& layer) {
    std::vector<ui::Point> points;
    for (const ui::Path::Element& element : layer.path().elements())
        points.push_back(element.point);
    return points;
}

class QLMParameterSketchTest : public testing::Test {
protected:
    const QLMConfig mConfig{{}, kTable};
    test::TestWindow mWindow{ui::Size{100, 60}, 2};
    RecordingSketch mSketch{{0, 0, 100, 60}, mConfig};
};

TEST_F(QLMParameterSketchTest, GlidesForSixteenFramesThenRests) {
    mWindow.show(mSketch);
    EXPECT_FALSE(mSketch.isDisplayLinkRunning());
    mSketch.push({0, 3}, {1, 0});
    mWindow.settle();

    ASSERT_EQ(mSketch.frames.size(), 17U);
    for (int frame = 0; frame < 16; ++frame) {
        EXPECT_NEAR(mSketch.frames[frame].values[0], 100 * std::exp(-(frame + 1) / 3.0), 1e-3);
        EXPECT_EQ(mSketch.frames[frame].values[1], 3);
    }
    EXPECT_THAT(mSketch.frames.back().values, ElementsAre(0, 3));
    EXPECT_FALSE(mSketch.isDisplayLinkRunning());
}

TEST_F(QLMParameterSketchTest, ChangesGatherUntilTheGlideEnds) {
    mWindow.show(mSketch);
    mSketch.push({0, 3}, {1, 0});
    // Half a frame past the fifth, so that the count does not hang on rounding at a frame's edge.
    mWindow.advance(5.5 * kFrame);
    const size_t drawn = mSketch.frames.size();
    // Starts a full glide of 17 frames again. The flags {1, 0} of the unfinished glide are joined
    // with {0, 1}, so no change is lost to the sketch.
    mSketch.push({0, 1}, {0, 1});
    mWindow.settle();
    EXPECT_EQ(mSketch.frames.size(), drawn + 17);
    EXPECT_THAT(mSketch.frames.back().changes, ElementsAre(1, 1));

    mSketch.frames.clear();
    // NAN leaves a parameter at its former value, here the 1 of the last push. The flags begin
    // afresh because the glide before has ended.
    mSketch.push({50, NAN}, {1, 0}, false);
    mWindow.settle();
    EXPECT_THAT(mSketch.frames.at(0).values, ElementsAre(50, 1));
    EXPECT_THAT(mSketch.frames.at(0).changes, ElementsAre(1, 0));
}

TEST_F(QLMParameterSketchTest, WithoutInterpolationDrawsAtOnce) {
    mSketch.interpolates = false;
    mWindow.show(mSketch);
    mSketch.push({10, 2}, {1, 1});
    ASSERT_EQ(mSketch.frames.size(), 1U);
    EXPECT_THAT(mSketch.frames[0].values, ElementsAre(10, 2));
    EXPECT_FALSE(mSketch.isDisplayLinkRunning());
}

TEST_F(QLMParameterSketchTest, MeterIsPolledOnlyInAWindowAndOnlyWithValidResults) {
    float* slots[1] = {};
    QLMMeteringResult result{};
    result.mMeters = slots;
    mSketch.meters = true;
    // The context points to result, so setting mValid later reaches the sketch at its next poll.
    mSketch.setMeteringCallback(
        {[](void* context) { return *static_cast<QLMMeteringResult*>(context); }, &result});
    mWindow.show(mSketch);
    mSketch.push({0, 0}, {1, 1});
    mWindow.settle();
    EXPECT_EQ(mSketch.polls, 0);

    result.mValid = true;
    mWindow.advance(1);
    EXPECT_NEAR(mSketch.polls, 60, 1);

    mSketch.removeFromSuperview();
    // A push outside a window must not start the display link; returning to one does.
    mSketch.push({1, 1}, {1, 1});
    EXPECT_FALSE(mSketch.isDisplayLinkRunning());
    mWindow.show(mSketch);
    EXPECT_TRUE(mSketch.isDisplayLinkRunning());
    EXPECT_EQ(mSketch.layer().sublayers().size(), 1U);
}

// The second click shows that a sketch with an alpha of 0 still receives the mouse.
TEST_F(QLMParameterSketchTest, ClickHidesAndFocusShows) {
    mWindow.show(mSketch);
    mWindow.click({50, 30});
    EXPECT_EQ(mSketch.alpha(), 0);
    mWindow.click({50, 30});
    EXPECT_EQ(mSketch.alpha(), 1);
    mWindow.click({50, 30});
    mSketch.setFocusedPid(1);
    EXPECT_EQ(mSketch.alpha(), 1);
    EXPECT_EQ(mSketch.vizMode(), 0U);
}

// Showing the sketch accounts for the first colouring. A notification from another sender leaves
// the count alone.
TEST_F(QLMParameterSketchTest, FollowsOnlyItsOwnWindowsThemeSwitch) {
    mWindow.show(mSketch);
    EXPECT_EQ(mSketch.centerLine()->stroke().color.alpha, 0.35);
    sys::postNotification(QLMUIThemeUpdatedNotification, &mConfig);
    EXPECT_EQ(mSketch.colourings, 1);
    sys::postNotification(QLMUIThemeUpdatedNotification, mSketch.window());
    EXPECT_EQ(mSketch.colourings, 2);
}

TEST_F(QLMParameterSketchTest, LaysCurvesIntoTheDrawingSquare) {
    using ui::Point;
    mWindow.show(mSketch);
    ui::ShapeLayer curve;
    // The area spans x = 26 to 74 and y = 8 to 52. With true, values are heights over evenly
    // spaced x: 0.5 gives 8 + 22 = 30, and 3 is held at 96, one height above the area. With false
    // they run along x: 3 gives 26 + 3 * 48 = 170. Values that are not finite are left out, and
    // results are written back into the array.
    EXPECT_EQ(mSketch.getPathBounds(curve), (ui::Rect{26, 8, 48, 44}));

    std::array values{NAN, 0.5F, 3.0F};
    mSketch.updatePath(curve, true, values);
    EXPECT_THAT(pointsOf(curve), ElementsAre(Point{50, 30}, Point{74, 96}));
    EXPECT_EQ(curve.path().elements().at(0).verb, ui::Path::Verb::kMove);
    EXPECT_EQ(values[2], 96);

    values = {0.5F, INFINITY, 3};
    mSketch.updatePath(curve, false, values);
    EXPECT_THAT(pointsOf(curve), ElementsAre(Point{50, 8}, Point{170, 52}));

    values = {-1, 0.51F, 1};
    // The last argument keeps the curve inside the area and on the centres of half-point pixels:
    // 0.51 gives 30.44 and becomes 30.25, while -1 and 1 end a quarter point inside the edges.
    mSketch.updatePath(curve, true, std::array{std::span<float>(values)}, true);
    EXPECT_THAT(pointsOf(curve), ElementsAre(Point{26, 8.25}, Point{50, 30.25}, Point{74, 51.75}));
}

} // namespace
} // namespace qlm
