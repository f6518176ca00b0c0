// How a slider turns the mouse into values, and when its handle follows a value.

#include "externals/Native-UI/controls/QLMVerticalSlider.h"

#include <algorithm>
#include <utility>

#include "platform/system/RunLoop.h"

namespace qlm {
namespace {

using enum QLMGranularityType;

// While a press or a glide holds the handle back, showValueOnceAtRest looks again after this long.
constexpr double kRetrySeconds = 0.1;

} // namespace

// Computed from the stored value and not from the layer, so a glide under way has no effect on it.
double QLMVerticalSlider::idealHandleValue() const {
    return positionValueFromPercentage(parameter().percentageFromFloatValue(floatValue()));
}

float QLMVerticalSlider::floatValueFromPercentage(double percentage, QLMGranularityType granularity) const {
    return limitFloat(
        parameter().normalizedFloatValueFromPercent(static_cast<float>(percentage), granularity));
}

// The clamp makes a point beyond either end of the track count as that end.
float QLMVerticalSlider::floatValueFromPositionValue(double position, QLMGranularityType granularity) const {
    return floatValueFromPercentage(std::clamp(percentageFromPositionValue(position), 0.0, 1.0), granularity);
}

// Values

void QLMVerticalSlider::setFloatValue(float value) {
    QLMFloatControl::setFloatValue(value);
    // A waiting retry would only show the same stored value again. During a drag the value is
    // stored but not shown, and handleMouseUpWithEvent catches up.
    mLatentRetry.cancel();
    if (!mDragging)
        showValue();
}

void QLMVerticalSlider::showValue() {
    // The handle keeps to its travel and its limit even when the value does not.
    const float reachable = floatValueFromPositionValue(positionValueFromFloatValue(floatValue()), kFine);
    // The offset belonged to the place where the handle was grabbed, so it lapses once the handle
    // is sent elsewhere.
    mClickOffset = 0;
    moveToValue(positionValueFromFloatValue(reachable), true);
    setDisplayValue(floatValue());
}

// Polls until the button is up and the glide has ended, then shows the value. A drag ends the
// polling, since each of its steps places the handle itself.
void QLMVerticalSlider::showValueOnceAtRest() {
    if (mDragging)
        return;
    if (mWriteLocked || relevantFromPoint(mReadoutBulb.presentation().position) != handleValue())
        mLatentRetry = sys::callAfter(kRetrySeconds, [this] { showValueOnceAtRest(); });
    else
        showValue();
}

void QLMVerticalSlider::reportValueFromInteraction(float value) {
    // The base setter stores the value without the override's immediate showValue, which would not
    // wait for the press or the glide to end.
    QLMFloatControl::setFloatValue(value);
    showValueOnceAtRest();
    reportInterfaceInitiatedValueChange();
}

// The handle goes to the position of the value and not to that of the mouse, so it moves in the
// steps of the granularity.
void QLMVerticalSlider::moveToExactFloatValue(float value, bool animate) {
    moveToValue(positionValueFromFloatValue(value), animate);
    setDisplayValue(value);
    reportValueFromInteraction(value);
}

void QLMVerticalSlider::resetToInitialValue() {
    // Both flags hold the handle back: setFloatValue shows nothing while mDragging is set, and
    // showValueOnceAtRest keeps waiting while mWriteLocked is.
    mDragging = false;
    mWriteLocked = false;
    QLMFloatControl::resetToInitialValue();
}

// The press

bool QLMVerticalSlider::isOnPill(const QLMEvent& event) const {
    // A replayed press is aimed at the handle, but its height is still the range slider's.
    return event.simulated || mReadoutBg.bounds().contains(mReadoutBg.convertFrom(layer(), event.point));
}

std::optional<float> QLMVerticalSlider::cueValueAt(ui::Point point) const {
    const auto& cues = cueRects();
    for (size_t i = 0; i < cues.size(); ++i) {
        if (!cues[i].rect.contains(point))
            continue;
        if (!cues[i].indexed)
            return cues[i].value;
        // An indexed cue has its value worked out from its place among the cue symbols, so the
        // rectangles must be in the order of the symbols.
        return floatValueFromPercentage(QLMSliderTrack::percentageOfIndex(i, parameter().cueSymbols.size()),
                                        kFine);
    }
    return std::nullopt;
}

void QLMVerticalSlider::handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities) {
    const double position = relevantFromPoint(event.point);
    mDragging = false;
    mClickOffset = 0;

    // The pill comes before a cue that it covers. With the handle at 80, a press at 83 gives an
    // offset of 3, so a drag to 93 puts the handle at 90 and it doesn't jump to the mouse.
    if (isOnPill(event))
        mClickOffset = position - idealHandleValue();
    else if (const auto cue = cueValueAt(event.point))
        return reportValueFromInteraction(*cue);
    else
        moveToExactFloatValue(floatValueFromPositionValue(position, kDefault), true);

    // A press on the track has just changed the value, so the anchor is taken after that. A cue
    // press has already returned, which leaves mWriteLocked unset and lets the handle glide to the
    // cue.
    anchorFineDrag();
    mWriteLocked = true;
}

// The drag

void QLMVerticalSlider::anchorFineDrag() {
    mPercentageWas = mNaivePercentageWas = percentageFromPositionValue(idealHandleValue());
}

void QLMVerticalSlider::handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities granularities) {
    mDragging = true;
    const double position = relevantFromPoint(event.point) - mClickOffset;
    if (granularities.granIs != kFine)
        return moveToExactFloatValue(floatValueFromPositionValue(position, granularities.granIs), false);
    // A drag that turns fine halfway starts from the value reached so far, not from an older
    // anchor.
    if (granularities.changed)
        anchorFineDrag();
    dragFinely(position);
}

void QLMVerticalSlider::dragFinely(double position) {
    const double percentage = percentageFromPositionValue(position);
    // Only the movement since the last event is scaled. Were the factor 0.1, a mouse going from
    // 0.50 to 0.60 would take the value's percentage from 0.50 to 0.51. The sum is kept unrounded,
    // so that movements too small for a step add up.
    const double moved = percentage - std::exchange(mPercentageWas, percentage);
    mNaivePercentageWas += moved * diffMultForGranularity(kFine, floatValue(), mHighest - mLowest);
    moveToExactFloatValue(floatValueFromPercentage(mNaivePercentageWas, kFine), false);
}

void QLMVerticalSlider::handleMouseUpWithEvent(const QLMEvent&, QLMGranularities) {
    const bool dragged = std::exchange(mDragging, false);
    // This also lets a waiting showValueOnceAtRest through at its next try.
    mWriteLocked = false;
    // The last word may have been the host's, which a drag stores without showing.
    if (dragged && mMemoizedDisplayValue != floatValue())
        showValue();
}

void QLMVerticalSlider::handleMetaAction(QLMMetaAction action, const QLMEvent* event) {
    // A reset needs no event, so it is handled before the null check.
    if (action == QLMMetaAction::kReset)
        return resetToInitialValue();
    if (!event)
        return;

    // The shift is fixed at the press and kept for the whole drag. Pressed at x 40 with the handle
    // at 100, it is 60, and a drag to 45 is replayed at 105.
    if (action == QLMMetaAction::kMouseDown)
        mSimDiff = idealHandleValue() - event->point.x;
    const QLMEvent replayed = event->adjustedToPoint({event->point.x + mSimDiff, event->point.y});
    if (action == QLMMetaAction::kMouseDown)
        handleMouseDownEvent(replayed);
    else if (action == QLMMetaAction::kMouseDragged)
        handleMouseDraggedEvent(replayed);
    else
        handleMouseUpEvent(replayed);
}

} // namespace qlm
