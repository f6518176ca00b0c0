/*
 * Drives a grid of choice cells in a shown window and checks its ring, name label, mouse picking
 * and arrow keys. gridOf takes the number of names and of cells apart, so that a test can make
 * them disagree. Cells count from the top left while y grows upwards, so value 4 is the middle one
 * at (34, 59).
 */
#include "externals/Native-UI/controls/QLMGridControl.h"

#include <gtest/gtest.h>

#include "tests/externals/Native-UI/controls/ShownControl.h"

namespace qlm::test {
namespace {

/// The grid is (4, 28, 92, 92); three rows or columns take 30, 31 and 31 points of it.
ShownControl<QLMGridControl> gridOf(size_t names, size_t cells) {
    QLMParameter parameter = choiceFor(kWaveRow);
    parameter.stringValues.clear();
    for (size_t index = 0; index < names; ++index)
        parameter.stringValues.push_back("Type " + std::to_string(index));
    // The cast comes before the subtraction: with no names this gives -1, where size_t would wrap
    // round to a huge maximum.
    parameter.maxValue = static_cast<float>(names) - 1;
    parameter.flatHierarchy.assign(cells, {ui::Color::rgb(0xFF0000), ""});
    return {parameter, {100, 124}};
}

TEST(GridControl, ShowsRingAndNameOfAValueSetBeforeItWasFirstDrawn) {
    auto grid = gridOf(9, 9);
    EXPECT_EQ(grid->current().frame(), (ui::Rect{4, 90, 30, 30}));
    EXPECT_EQ(grid->strValue().frame(), (ui::Rect{4, -2, 92, 24}));
    EXPECT_EQ(grid->strValue().text().string(), "Type 0");
}

TEST(GridControl, TheMouseChoosesCellsInReadingOrder) {
    auto grid = gridOf(9, 5);
    grid.window.press({80, 105});
    // Row 1, column 1 is cell 1 * 3 + 1 = 4. The next point lies on cell 8, which five cells do
    // not reach, so the ring stays on 4.
    grid.window.moveTo({50, 75});
    grid.window.moveTo({80, 40}); // an empty place
    grid.window.release();
    EXPECT_EQ(grid.reports(), (Reports{"value 2", "began", "value 4", "value 4", "ended"}));
    EXPECT_EQ(grid->current().frame(), (ui::Rect{34, 59, 31, 31}));
    EXPECT_EQ(grid->highlight().frame(), grid->current().frame());

    EXPECT_LT(colorDistance(grid.window.colorAt({80, 105}), {1, 0.9, 0.9, 1}), 0.01);
    EXPECT_EQ(grid.window.colorAt({80, 43}), ui::Color::white());
}

TEST(GridControl, UpAndDownMoveByRowsAndStopAtTheEnds) {
    using enum ui::Key;
    // A row is 3 values and the result is held in 0 to 8: 7 + 3 ends at 8, 1 - 3 at 0.
    const struct {
        float from;
        ui::Key key;
        float to;
    } cases[] = {{4, kDown, 7}, {7, kDown, 8}, {4, kUp, 1}, {1, kUp, 0}, {2, kRight, 3}, {2, kLeft, 1}};
    auto grid = gridOf(9, 9);
    for (const auto& c : cases) {
        grid->setFloatValue(c.from);
        EXPECT_EQ(grid.arrow(c.key), c.to);
    }
}

TEST(GridControl, AValueWithoutACellLeavesTheRingAndOneWithoutANameShowsNone) {
    auto grid = gridOf(12, 12);
    ASSERT_EQ(grid->squares().size(), 9U);
    for (const auto& [value, name] : {std::pair{10.0F, "Type 10"}, {12.0F, ""}, {-1.0F, ""}, {1e30F, ""}}) {
        grid->setFloatValue(value);
        EXPECT_EQ(grid->strValue().text().string(), name);
        EXPECT_EQ(grid->current().frame(), grid->squares()[0]);
    }
    EXPECT_TRUE(gridOf(0, 3)->squares().empty());
}

} // namespace
} // namespace qlm::test
