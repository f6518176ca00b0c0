/*
 * Shows the names as text layers in a row and keeps a frame and the highlight round the one whose
 * index equals the value. Presses, drags and hold timers all pick through one hit test, which sets
 * the value and reports the change. With two names the press is undecided at first: a release
 * before the hold time flips the value, while a hold or a drag picks by position. Two flags, reset
 * on each press, settle which of these wins.
 */
#include "externals/Native-UI/controls/QLMToggleControl.h"

#include <algorithm>

#include "externals/Native-UI/controls/QLMUITheme.h"
#include "platform/system/RunLoop.h"

namespace qlm {

namespace {

constexpr double kFontSize = 13;
constexpr double kUnchosenOpacity = 0.6;
constexpr double kSelectionAlpha = 0.8;

/// What a segment adds to the width of its name.
constexpr double kSegmentPadding = 16;
constexpr double kRowDrop = 1;
/// Letters sit high in their line, so the selection grows upwards to centre them.
constexpr double kSelectionExtraHeight = 4;
constexpr double kRingMargin = 2;

/// A press that lasts this long picks a segment instead of flipping.
constexpr double kHoldSeconds = 0.2;

/// What the row adds to the width of all its names.
double rowPadding(size_t count) {
    // Without the lower limit of 1, two names would get no padding, as 2 - 2 is 0. With it they
    // get 32 points, 16 for each segment.
    return 2 * kSegmentPadding * std::max(static_cast<double>(count) - 2, 1.0);
}

} // namespace

void QLMToggleControl::build() {
    mSelected.setBorderColor(parameter().color.withAlpha(kSelectionAlpha));
    mSelected.setBorderWidth(1);
    layer().addSublayer(highlight());
    layer().addSublayer(mSelected);

    const ui::Font font = QLMUITheme::textFontOfSize(kFontSize);
    // Each name goes in at the bottom, beneath the highlight and the frame. A deque leaves its
    // elements in place when it grows at the end, so layers already inserted keep their addresses.
    for (const std::string& name : parameter().stringValues)
        layer().insertSublayer(mValues.emplace_back(ui::Text(name, font, parameter().color.withAlpha(1))), 0);
    // The segments need their frames before the first value is set, because that moves the
    // selection to the frame of segment 0.
    layOutSegments();
    setFloatValue(0);
}

void QLMToggleControl::layOutSegments() {
    ui::Size names;
    for (const ui::TextLayer& segment : mValues) {
        const ui::Size size = segment.text().size();
        names = {names.width + size.width, std::max(names.height, size.height)};
    }
    const double width = names.width + rowPadding(mValues.size());
    ui::Rect row = bounds().centeredStrip(names.height).centeredColumn(width).offset(0, -kRowDrop);
    for (ui::TextLayer& segment : mValues)
        segment.setFrame(row.cut(ui::Edge::kLeft, segment.text().size().width + kSegmentPadding).integral());
}

void QLMToggleControl::setFloatValue(float value) {
    QLMFloatControl::setFloatValue(value);
    for (size_t index = 0; index < mValues.size(); ++index) {
        const bool chosen = value == static_cast<float>(index);
        mValues[index].setOpacity(chosen ? 1 : kUnchosenOpacity);
        if (chosen)
            moveSelectionTo(mValues[index].frame());
    }
}

void QLMToggleControl::moveSelectionTo(const ui::Rect& segment) {
    const ui::Rect frame{segment.x, segment.y, segment.width, segment.height + kSelectionExtraHeight};
    const double rounding = frame.height / 2;
    mSelected.setFrame(frame);
    mSelected.setCornerRadius(rounding);
    animateHighlightToFrame(frame.inset(-kRingMargin, -kRingMargin), rounding, false);
}

void QLMToggleControl::handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities /*granularities*/) {
    mDidDrag = false;
    mCaughtUp = false;
    // With more than two names there is nothing to flip, so the press picks at once.
    if (parameter().maxValue > 1) {
        toggleDraggedToPointFromEvent(event);
        return;
    }
    mHoldTimers.push_back(sys::callAfter(kHoldSeconds, [this, event] {
        // Every timer runs for the same time, so the one that fires is the oldest and stands at
        // the front.
        mHoldTimers.pop_front();
        // After a drag, the point of the press is out of date.
        if (!mDidDrag)
            toggleDraggedToPointFromEvent(event);
    }));
}

void QLMToggleControl::handleMouseDraggedWithEvent(const QLMEvent& event,
                                                   QLMGranularities /*granularities*/) {
    toggleDraggedToPointFromEvent(event);
}

void QLMToggleControl::handleMouseUpWithEvent(const QLMEvent& /*event*/, QLMGranularities /*granularities*/) {
    mCaughtUp = true;
    if (!mDidDrag && parameter().maxValue == 1) {
        // Any value other than 0 flips to 0.
        setFloatValue(floatValue() == 0 ? 1 : 0);
        reportInterfaceInitiatedValueChange();
    }
    mDidDrag = false;
}

void QLMToggleControl::toggleDraggedToPointFromEvent(const QLMEvent& event) {
    // A hold timer can fire after the release, when a quick click has already flipped the value.
    if (mCaughtUp)
        return;
    // Set even if the point misses every name, so that the release does not flip the value after a
    // drag.
    mDidDrag = true;
    const auto segment = std::ranges::find_if(mValues, [x = event.point.x](const ui::TextLayer& candidate) {
        // Both edges count, so a point on the edge shared by two names goes to the left one, which
        // is found first.
        return candidate.frame().minX() <= x && x <= candidate.frame().maxX();
    });
    if (segment != mValues.end())
        setFloatValue(static_cast<float>(segment - mValues.begin()));
    reportInterfaceInitiatedValueChange();
}

} // namespace qlm
