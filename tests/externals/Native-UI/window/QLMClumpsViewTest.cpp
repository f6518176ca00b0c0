/*
 * Checks the shapes that a clumps view draws round and between its clumps. The drawer's outline is
 * compared as a path, element by element, with and without an HQ switch in the corner; the
 * separators are compared as pixels of a window at scale 2. Both build their configuration with
 * drawerConfig().
 */
#include "externals/Native-UI/window/QLMClumpsView.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/externals/Native-UI/window/SmallConfig.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {
namespace {

using namespace config;
using Verb = ui::Path::Verb;

constexpr std::array kTable{rows::toggle("HQ", rows::kOff)};
constexpr ui::Rect kBody{0, 0, 556, 418};

// The parameter is named through the metadata, and "HQ" must match the table row's name. Only the
// flag differs between the two outlines.
QLMConfig drawerConfig(bool hasHQMode) {
    return {
        Dictionary{{"metadata", Dictionary{{"hasGenericHQMode", hasHQMode}, {"genericHQParameter", "HQ"}}},
                   {"clumps", Array{clump("Extras", "Advanced", {parameter(kTable, 0)})}}},
        kTable};
}

TEST(ClumpsView, TheDrawersOutlineGivesWayToAnArcRoundTheHQSwitch) {
    const QLMWindowLayout layout{.cells = {{0, {4, 4, 70, 70}}}};
    const QLMConfig config = drawerConfig(true);
    const QLMClumpsView drawer(kBody, config, layout, QLMClumpType::kAdvanced);
    const ui::Path path = drawer.outsideBorder();
    const std::vector<ui::Path::Element>& outline = path.elements();
    // Five leading elements, at least one curve and two closing ones make eight. A shorter path
    // would break the indices counted from the end.
    ASSERT_GT(outline.size(), 7U);

    // Inside an inset of 14 the box runs from (7, 7) to (549, 410). The circle round the switch has its
    // centre at (-1, -1) and a radius of 99, and the edges stop 91 points from the corner.
    const std::pair<size_t, ui::Path::Element> straight[] = {
        {0, {Verb::kMove, {7, 410}}},
        {1, {Verb::kLine, {549, 410}}},
        {2, {Verb::kLine, {549, 7}}},
        {3, {Verb::kLine, {98, 7}}},
        {outline.size() - 2, {Verb::kMove, {7, 98}}},
        {outline.size() - 1, {Verb::kLine, {7, 410}}},
    };
    for (const auto& [index, expected] : straight)
        EXPECT_EQ(outline[index], expected) << index;

    // The edge at y = 7 lies 8 below the centre, so the circle meets it about 98.68 to the right
    // of the centre, at x = 97.68. By symmetry the same number serves for the left edge.
    const double crossing = std::sqrt(99.0 * 99 - 8 * 8) - 1; // where the circle meets the box's edges
    EXPECT_EQ(outline[4].verb, Verb::kLine);
    EXPECT_NEAR(outline[4].point.x, crossing, 1e-9);
    EXPECT_NEAR(outline[4].point.y, 7, 1e-9);
    for (size_t index = 5; index < outline.size() - 2; ++index) {
        EXPECT_EQ(outline[index].verb, Verb::kCurve);
        // Adding 1 measures from the centre at (-1, -1), so the end of each curve must lie on the
        // circle.
        EXPECT_NEAR(std::hypot(outline[index].point.x + 1, outline[index].point.y + 1), 99, 1e-9);
    }
    EXPECT_NEAR(outline[outline.size() - 3].point.x, 7, 1e-9);
    EXPECT_NEAR(outline[outline.size() - 3].point.y, crossing, 1e-9);

    const QLMConfig plain = drawerConfig(false);
    EXPECT_EQ(QLMClumpsView(kBody, plain, layout, QLMClumpType::kAdvanced).outsideBorder(),
              ui::Path::rect({7, 7, 542, 403}));
}

TEST(ClumpsView, SeparatorsAreBarsHalfAPointThickFromTheirFirstPoint) {
    const QLMWindowLayout layout{
        .mainSeparators = {{222, 0, 222, 418}, {444, 0, 444, 418}, {0, 209, 111, 209}}};
    const QLMConfig config = drawerConfig(false);
    QLMClumpsView body(kBody, config, layout, QLMClumpType::kNormal);
    TestWindow window(body, 2);

    // At scale 2 a pixel is half a point wide, and the points are pixel centres. The bar from x =
    // 222 covers 222 to 222.5, so 222.25 is on it while 221.75 and 222.75 are its neighbours.
    const struct {
        ui::Point point;
        bool onABar;
    } pixels[] = {
        {{222.25, 0.25}, true},    {{222.25, 417.75}, true}, {{221.75, 200}, false}, {{222.75, 200}, false},
        {{444.25, 300}, true},     {{444.75, 300}, false},   {{0.25, 209.25}, true}, {{110.75, 209.25}, true},
        {{111.25, 209.25}, false}, {{50, 209.75}, false},    {{50, 208.75}, false},  {{333, 100}, false},
    };
    // Taken well away from the bars; a pixel counts as part of one if its red is lower by more
    // than 0.2.
    const double background = window.colorAt({333, 300}).red;
    for (const auto& [point, onABar] : pixels)
        EXPECT_EQ(window.colorAt(point).red < background - 0.2, onABar) << point;
}

} // namespace
} // namespace qlm::test
