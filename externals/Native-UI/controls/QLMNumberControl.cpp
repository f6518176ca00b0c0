/*
 * Turns the cycle control into a readout that can be dragged. A press records the mouse's place
 * and the value's position in the range; each drag event adds its movement to a running sum, and
 * that sum on top of the recorded position gives the new value. `setFloatValue` brings the bar,
 * the arrows and the cursor up to date, so both a drag and the discarding of typed text go through
 * it.
 */
#include "externals/Native-UI/controls/QLMNumberControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "externals/Native-UI/controls/QLMVerticalSlider.h"

namespace qlm {

namespace {

constexpr double kFontSize = 14;
constexpr double kTypingFillAlpha = 0.8;
constexpr ui::Color kBarColor = ui::Color::black(0.3);
constexpr double kBarSeconds = 0.125;
constexpr double kRingInset = 1;

/// The length, in points, of the slider that this control drags like.
constexpr double kNominalTravel = 100;
// At a speed of 1, a drag of 150 points covers the whole range.
constexpr double kPointsPerRange = 1.5 * kNominalTravel;

/// 0 at the arrow's own end of the range, and 1 from about a sixth of the range away.
double arrowOpacity(double distanceFromEnd) {
    // A twentieth of the range away from the end gives about 0.56. A negative distance would put a
    // negative number under the root, so callers pass 0 to 1.
    return std::min(2 * std::sqrt(std::sin(distanceFromEnd * std::numbers::pi / 2)), 1.0);
}

} // namespace

void QLMNumberControl::build() {
    QLMCycleControl::build();
    mBg.setOpacity(1);
    // The bar is a plain rectangle inside the pill, and masking keeps it within the pill's
    // outline.
    mBg.setMasksToBounds(true);
    mInd.setBackground(kBarColor);
    mBg.addSublayer(mInd);
}

void QLMNumberControl::setFloatValue(float value) {
    QLMCycleControl::setFloatValue(value);
    // A value outside the range is held to the nearer end here, or the bar would get a length
    // below zero or beyond the pill, and one arrow an opacity that is not a number.
    const float percentage = std::clamp(parameter().percentageFromFloatValue(value), 0.0F, 1.0F);
    fillTo(percentage);
    // A disabled control's arrows are left alone, so that a new value does not bring hidden ones
    // back.
    if (!isDisabled())
        fadeArrows(percentage);
    resetCursorRects();
}

void QLMNumberControl::setPreventInteraction(bool prevent) {
    QLMCycleControl::setPreventInteraction(prevent);
    mInc.setOpacity(prevent ? 0 : 1);
    mDec.setOpacity(prevent ? 0 : 1);
    resetCursorRects();
}

void QLMNumberControl::fillTo(float percentage) {
    const ui::Rect pill = mBg.bounds();
    const bool horizontal = parameter().horizontal;
    const auto extent = static_cast<float>(horizontal ? pill.width : pill.height);
    // The transaction has a name so that it lasts until the frame below has been set, which makes
    // the bar glide.
    const ui::Transaction glide(kBarSeconds);
    mInd.setFrame(
        pill.slice(horizontal ? ui::Edge::kLeft : ui::Edge::kBottom, std::floor(percentage * extent)));
}

void QLMNumberControl::fadeArrows(float percentage) {
    mInc.setOpacity(arrowOpacity(1 - percentage));
    mDec.setOpacity(arrowOpacity(percentage));
}

void QLMNumberControl::resetCursorRects() {
    setCursorRect(mBg.frame(), isDisabled() ? ui::Cursor::kArrow : relevantCursor());
}

ui::Cursor QLMNumberControl::relevantCursor() const {
    return parameter().horizontal ? ui::Cursor::kResizeLeftRight : ui::Cursor::kResizeUpDown;
}

double QLMNumberControl::relevantValueFromEvent(const QLMEvent& event) const {
    return parameter().horizontal ? event.point.x : event.point.y;
}

void QLMNumberControl::handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities /*granularities*/) {
    mStartPoint = relevantValueFromEvent(event);
    mStartPercentage = parameter().percentageFromFloatValue(floatValue());
    mDiffWas = 0;
    holdCursor(relevantCursor());
}

void QLMNumberControl::handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities granularities) {
    // A press that reset the value begins no drag.
    if (!mStartPoint)
        return;
    const double point = relevantValueFromEvent(event);
    const double speed = diffMultForGranularity(granularities.granIs, floatValue(), kNominalTravel);
    // At a speed of 1, a move of 30 points adds 30 / 150 = 0.2 of the range.
    const auto diff = static_cast<float>(mDiffWas + speed * (point - *mStartPoint) / kPointsPerRange);
    // Clamping the running sum makes a drag past the end turn round as soon as the mouse does.
    mDiffWas = std::clamp(diff, -mStartPercentage, 1 - mStartPercentage);
    // The next event counts only from here, so a change of granularity in mid-drag alters the
    // speed of later movement and not the distance already covered.
    mStartPoint = point;
    // Built from the unrounded sum and not from the current value, so slow movement still adds up
    // if the resulting value is rounded to a step.
    setFloatValue(
        parameter().normalizedFloatValueFromPercent(mStartPercentage + mDiffWas, granularities.granIs));
    reportInterfaceInitiatedValueChange();
}

void QLMNumberControl::handleMouseUpWithEvent(const QLMEvent& /*event*/, QLMGranularities /*granularities*/) {
    mStartPoint.reset();
}

ui::Paint QLMNumberControl::backgroundColorForFloatValue(float /*value*/) const {
    return parameter().color;
}

ui::Text QLMNumberControl::attributedStringForFloatValue(float value) const {
    const QLMValueString string = parameter().valueString(value);
    return QLMVerticalSlider::formattedReadoutStringForValue(string.text, string.suffix, kFontSize);
}

ui::Rect QLMNumberControl::rectAvailableForTextDisplay() const {
    return bounds().inset(kCrementerRoom, 0);
}

void QLMNumberControl::willUpdateHighlightWithFrame(const ui::Rect& frame, double rounding, bool inset) {
    QLMCycleControl::willUpdateHighlightWithFrame(frame.inset(kRingInset, 0), rounding, inset);
}

void QLMNumberControl::displayTransientBufferValue(const ui::Text& text) {
    typesetAttributedStringValue(text, parameter().color.withAlpha(kTypingFillAlpha));
}

// Showing typed text does not change the value, so setting the same value again is enough to bring
// the readout back.
void QLMNumberControl::discardTransientBufferValue() {
    setFloatValue(floatValue());
}

double QLMNumberControl::transientStringPreferredFontSize() const {
    return kFontSize;
}

} // namespace qlm
