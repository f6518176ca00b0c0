/*
 * Checks a slider whose values are symbols placed freely over its area. notes() gives the places
 * as shares of the room left for a symbol, and the tests compare the frames, opacities and reports
 * that follow from them. A plain press or drag needs the mouse to be on a symbol, while a fine
 * drag goes by x alone.
 */
#include "externals/Native-UI/controls/QLMNoteSlider.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/externals/Native-UI/controls/ShownControl.h"

namespace qlm::test {
namespace {

ShownControl<QLMNoteSlider> notes(std::vector<ui::Point> positions = {
                                      {0, 0.5}, {0.25, 0}, {0.5, 1}, {1, 0.5}}) {
    QLMParameter parameter = choiceFor(kWaveRow);
    parameter.coarseGranularity = 2;
    parameter.cueSymbols = {"\uE300", "\uE301", "\uE302", "\uE303"};
    parameter.cueSymbolPositions = std::move(positions);
    return {parameter, {200, 60}};
}

TEST(NoteSlider, PlacesEachSymbolAndMarksTheChosenOne) {
    auto slider = notes();
    const auto& symbols = slider->symbols();
    // Symbol centres run from x = 20 to x = 180, so a share of 0.5 lands on 100 and the 24 point
    // wide frame starts at 88.
    EXPECT_EQ(symbols[0].frame(), (ui::Rect{8, 14, 24, 32}));
    EXPECT_EQ(symbols[2].frame(), (ui::Rect{88, 20, 24, 32}));
    EXPECT_EQ(symbols[3].frame(), (ui::Rect{168, 14, 24, 32}));

    // The fraction is dropped, not rounded: 2.7 marks symbol 2.
    slider->setFloatValue(2.7F);
    EXPECT_EQ(symbols[0].opacity(), 0.6);
    EXPECT_EQ(symbols[0].background().color.alpha, 0);
    EXPECT_EQ(symbols[2].opacity(), 1);
    EXPECT_EQ(symbols[2].background(), kSampleColor.withAlpha(0.3));
    EXPECT_EQ(slider->highlight().frame(), (ui::Rect{87, -2, 26, 64}));
}

TEST(NoteSlider, OnlyAFineDragChoosesASymbolThatTheMouseIsNotOn) {
    auto slider = notes();
    // x = 40 falls in the gap between symbol 0, which ends at 32, and symbol 1, which starts at
    // 48.
    slider.window.click({40, 30});
    EXPECT_EQ(slider.reports(), (Reports{"began", "ended"}));

    slider.window.press({48, 8});
    slider.window.moveTo({100, 30});
    slider.window.moveTo({170, 200});
    EXPECT_EQ(slider.reports(), (Reports{"value 1", "began", "value 2"}));
    // A frame includes its left edge and not its right one: 168 is on symbol 3, but 112 is just
    // past symbol 2, so the second move reports nothing.
    slider.window.moveTo({168, 200}, ui::kCommand);
    slider.window.moveTo({112, 200}, ui::kCommand);
    EXPECT_EQ(slider.reports(), Reports{"value 3"});
}

TEST(NoteSlider, ACoarseStepIsTakenWholeOrNotAtAll) {
    auto slider = notes();
    EXPECT_EQ(slider.arrow(ui::Key::kUp, QLMGranularityType::kCoarse), 2);
    // 2 + 2 would pass the last value, 3, so the step is refused and not shortened. Likewise 1 - 2
    // below leaves 1.
    EXPECT_EQ(slider.arrow(ui::Key::kUp, QLMGranularityType::kCoarse), 2);
    EXPECT_EQ(slider.arrow(ui::Key::kDown), 1);
    EXPECT_EQ(slider.arrow(ui::Key::kDown, QLMGranularityType::kCoarse), 1);
}

TEST(NoteSlider, ValuesAndSymbolsWithoutAPlaceShowNothing) {
    EXPECT_TRUE(notes({})->symbols().empty());
    auto slider = notes({{0, 0}});
    ASSERT_EQ(slider->symbols().size(), 1U);
    // Converting 1e30 or NAN to an integer index is undefined behaviour in C++, so the range has
    // to be checked while the value is still a float.
    for (const float value : {-1.0F, 1.0F, 1e30F, NAN}) {
        slider->setFloatValue(value);
        EXPECT_EQ(slider->symbols()[0].opacity(), 0.6);
    }
}

} // namespace
} // namespace qlm::test
