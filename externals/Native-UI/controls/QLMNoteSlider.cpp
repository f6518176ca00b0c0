/*
 * Lays the cue symbols out at their positions and treats the value as an index into them. A press
 * or drag looks for the symbol under the mouse, sets its index as the value and reports the
 * change. Setting the value restyles the symbols and moves the focus ring to the chosen one's
 * column. The frames are worked out once, in `build`, and serve both for showing the symbols and
 * for finding the one under the mouse.
 */
#include "externals/Native-UI/controls/QLMNoteSlider.h"

#include <algorithm>
#include <cmath>

#include "externals/Native-UI/controls/QLMUITheme.h"

namespace qlm {

namespace {

constexpr ui::Size kMargin{6, 8};
constexpr ui::Size kSymbolSize{24, 32};
/// A symbol is placed as if it were this much wider; the whole area shifts by half of it to stay centred.
constexpr double kSymbolGap = 4;
constexpr double kGlyphSize = 24;

constexpr double kBorderAlpha = 0.2;
constexpr double kUnchosenRadius = 4;
constexpr double kUnchosenOpacity = 0.6;
constexpr double kChosenFillAlpha = 0.3;

/// How far the focus ring reaches beyond the symbol's sides, and above and below the whole area.
constexpr ui::Size kRingReach{1, 10};
constexpr double kRingRadius = 8;

} // namespace

void QLMNoteSlider::build() {
    const ui::Font font = QLMUITheme::theme().iconFontOfSize(kGlyphSize);
    const QLMParameter& notes = parameter();
    // The shorter list decides: five symbols with three positions give three layers, with indices
    // 0 to 2.
    const size_t count = std::min(notes.cueSymbols.size(), notes.cueSymbolPositions.size());
    for (size_t index = 0; index < count; ++index) {
        // A deque leaves its elements in place as it grows at the end, so the layers already
        // inserted stay valid while more are added.
        ui::TextLayer& symbol = mSymbols.emplace_back(ui::Text(notes.cueSymbols[index], font, notes.color));
        symbol.setBorderColor(notes.color.withAlpha(kBorderAlpha));
        symbol.setFrame(frameAtPosition(notes.cueSymbolPositions[index]));
        layer().insertSublayer(symbol, 0);
    }
    if (!mSymbols.empty())
        positionSelectionWithReferenceFrame(mSymbols.front().frame());
    layer().addSublayer(highlight());
}

ui::Rect QLMNoteSlider::availableRect() const {
    return bounds().inset(kMargin.width, kMargin.height).offset(kSymbolGap / 2, 0);
}

// Position 1 leaves room for the symbol, and in x for the gap too. In an area 128 points wide, x
// runs from 0 to 128 - 24 - 4 = 100 beyond the area's left edge, before rounding to whole points.
ui::Rect QLMNoteSlider::frameAtPosition(ui::Point position) const {
    const ui::Rect area = availableRect();
    const ui::Point origin{area.x + (area.width - kSymbolSize.width - kSymbolGap) * position.x,
                           area.y + (area.height - kSymbolSize.height) * position.y};
    return ui::Rect::at(origin, kSymbolSize).integral();
}

void QLMNoteSlider::setFloatValue(float value) {
    QLMFloatControl::setFloatValue(value);
    for (size_t index = 0; index < mSymbols.size(); ++index) {
        // The fraction is dropped, so 2.7 chooses symbol 2. If nothing matches, all the symbols
        // get the unchosen style and this loop leaves the ring where it is.
        const bool chosen = std::trunc(value) == static_cast<float>(index);
        styleSymbol(mSymbols[index], chosen);
        if (chosen)
            positionSelectionWithReferenceFrame(mSymbols[index].frame());
    }
}

void QLMNoteSlider::styleSymbol(ui::Layer& symbol, bool chosen) const {
    symbol.setBorderWidth(1);
    symbol.setCornerRadius(chosen ? 0 : kUnchosenRadius);
    symbol.setOpacity(chosen ? 1 : kUnchosenOpacity);
    symbol.setBackground(parameter().color.withAlpha(chosen ? kChosenFillAlpha : 0));
}

void QLMNoteSlider::positionSelectionWithReferenceFrame(const ui::Rect& symbolFrame) {
    const ui::Rect area = availableRect();
    const ui::Rect column{symbolFrame.x, area.y, symbolFrame.width, area.height};
    animateHighlightToFrame(column.inset(-kRingReach.width, -kRingReach.height), kRingRadius, false);
}

void QLMNoteSlider::handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities /*granularities*/) {
    selectIndexFromEvent(event, false);
}

void QLMNoteSlider::handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities granularities) {
    selectIndexFromEvent(event, granularities.granIs == QLMGranularityType::kFine);
}

void QLMNoteSlider::selectIndexFromEvent(const QLMEvent& event, bool ignoringHeight) {
    // Where columns overlap, the later symbol wins.
    for (size_t index = mSymbols.size(); index-- > 0;) {
        const ui::Rect frame = mSymbols[index].frame();
        // The frame's own edge stands in for the mouse's y when height is ignored, so that x alone
        // decides. A point that hits no symbol changes and reports nothing.
        if (frame.contains({event.point.x, ignoringHeight ? frame.minY() : event.point.y})) {
            setFloatValue(static_cast<float>(index));
            reportInterfaceInitiatedValueChange();
            return;
        }
    }
}

// The result is a step and not a value. With a maximum of 7, a coarse step of 4 from 5 would reach
// 9, so it becomes 0; finer steps are passed on even at the end.
float QLMNoteSlider::incrementedValueForArrow(ui::Key arrow, QLMGranularityType granularity) const {
    const float step = QLMFloatControl::incrementedValueForArrow(arrow, granularity);
    const float reached = floatValue() + step;
    const bool leavesRange = reached > parameter().maxValue || reached < parameter().minValue;
    return granularity == QLMGranularityType::kCoarse && leavesRange ? 0 : step;
}

} // namespace qlm
