/*
 * Moves one value between host, user and control. A value from outside passes through
 * setFloatValue, which makes it legal and leaves the action alone. A number typed or a tempo
 * tapped ends in setUserInitiatedValueInternally, which sets the value the same way and then runs
 * the action. Focus decides whether half-typed digits are shown, and clearing it wipes them.
 * Presses beside the control are passed on to it, and what the control reports goes to the
 * delegate with the cell named as the source.
 */
#include "externals/Native-UI/window/QLMParameterControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "externals/Native-UI/controls/QLMVerticalSlider.h"
#include "externals/Native-UI/window/QLMRangeControl.h"
#include "platform/system/Clock.h"
#include "platform/system/Numbers.h"

namespace qlm {
namespace {

constexpr double kDimmedAlpha = 0.2;
/// After a pause this long, a tap starts a new measurement.
constexpr double kLongestTapSeconds = 5;

// "1,5k" loses its k, becomes "1.5" and gives 1500. Text that does not parse gives 0, with or
// without the k.
float typedNumber(std::string typed) {
    const bool thousands = typed.ends_with('k');
    if (thousands)
        std::erase(typed, 'k');
    std::ranges::replace(typed, ',', '.');
    return static_cast<float>(sys::parseNumber(typed).value_or(0) * (thousands ? 1000 : 1));
}

/// The first of equally near numbers wins; 0 if there are none.
float indexOfNearest(const std::vector<float>& numbers, float value) {
    // With the numbers 1, 2, 4, 8 and a value of 3, both 2 and 4 are 1 away, so the result is
    // index 1.
    const auto nearest = std::ranges::min_element(numbers, {}, [=](float n) { return std::abs(n - value); });
    return static_cast<float>(nearest - numbers.begin());
}

} // namespace

QLMRangeControl* QLMParameterControl::range() const {
    return mRange.get();
}

void QLMParameterControl::setRange(QLMRangeControl* range) {
    mRange = range;
}

// The value

void QLMParameterControl::setFloatValue(float value) {
    // An immutable value replaces the given one outright and is not normalized.
    const float legal =
        mImmutableFloatValue.value_or(mParameter.normalizeFloatValue(value, QLMGranularityType::kFine));
    // The host's echo of the user's own change must not disturb the control.
    if (legal != floatValue() || !mPrimaryControl->userControlling())
        mPrimaryControl->setFloatValue(legal);
}

// The value is set first because the action receives only the cell and has to read the new value
// from it. Clearing the display comes last and ends the showing of typed digits.
void QLMParameterControl::setUserInitiatedValueInternally(float value) {
    setFloatValue(value);
    reportValueChange();
    mPrimaryControl->reportDiscreteInteraction();
    QLMTransientBufferDisplayClear(*mPrimaryControl);
}

void QLMParameterControl::reportValueChange() {
    if (mAction)
        mAction(*this);
}

// Setting the present value again makes a new immutable value show at once. After a lift the
// control keeps the value that was fixed, normalized, until another one arrives.
void QLMParameterControl::setImmutableFloatValue(std::optional<float> value) {
    mImmutableFloatValue = value;
    setFloatValue(floatValue());
}

void QLMParameterControl::updateScalarIndicatorWithValue(float value, float offset, bool animate,
                                                         bool clipping) {
    mPrimaryControl->updateScalarIndicatorWithValue(value, offset, animate, clipping);
}

// States

void QLMParameterControl::setFocused(bool focused) {
    // The highlight changes only when the focus does, but every call with false clears the typed
    // digits.
    if (std::exchange(mFocused, focused) != focused)
        mPrimaryControl->setHighlit(focused);
    if (!focused)
        QLMTransientBufferDisplayClear(*mPrimaryControl);
}

// Holds are counted by key: after holds "a" and "b", lifting "a" leaves the cell dimmed. Placing
// "a" twice only replaces its priority, so one lift is enough.
void QLMParameterControl::setDimmed(bool dimmed, int priority, const std::string& key) {
    const bool wasDimmed = isDimmed();
    if (dimmed)
        mDimHolds[key] = priority;
    else
        mDimHolds.erase(key);

    // Only the first hold and the last lift reach the control and start the fade.
    if (isDimmed() != wasDimmed) {
        mPrimaryControl->setDimmed(isDimmed());
        animateAlpha(isDimmed() ? kDimmedAlpha : 1);
    }
}

void QLMParameterControl::toggleTooltip(bool shown) {
    setToolTip(shown ? mParameter.name : "");
}

// The keyboard

QLMTransientBufferDisplay* QLMParameterControl::transientDisplay() const {
    // Null if the control cannot show typed digits, which is also how
    // acceptsTransientStringBuffers finds its answer.
    return dynamic_cast<QLMTransientBufferDisplay*>(mPrimaryControl.get());
}

bool QLMParameterControl::acceptsTransientStringBuffers() const {
    return transientDisplay() != nullptr;
}

void QLMParameterControl::setTransientStringValue(const std::string& typed) {
    QLMTransientBufferDisplay* display = transientDisplay();
    if (!display || !mFocused)
        return;
    display->setDisplayingTransientBufferValue(true);
    display->displayTransientBufferValue(QLMVerticalSlider::formattedReadoutStringForValue(
        typed, "", display->transientStringPreferredFontSize()));
}

// With a list of entry numbers the parameter's value is an index into it: typing 3 for the entries
// 1, 2, 4, 8 sets 1. Without a list the number itself is the value, and setFloatValue brings it
// into range.
void QLMParameterControl::setStringValue(const std::string& typed) {
    const float number = typedNumber(typed);
    const auto& entries = mParameter.textEntryNumbers;
    setUserInitiatedValueInternally(entries ? indexOfNearest(*entries, number) : number);
}

bool QLMParameterControl::incrementWithArrow(ui::Key arrow, QLMGranularityType granularity) {
    return mPrimaryControl->incrementWithArrow(arrow, granularity);
}

// An indexed parameter counts as two-valued if its range spans exactly 1. Any value but 0 switches
// to 0.
bool QLMParameterControl::toggleBooleanControl() {
    const bool twoValued = mParameter.unit == QLMUnit::kBoolean ||
                           (mParameter.unit == QLMUnit::kIndexed && mParameter.valueRange() == 1);
    if (!twoValued)
        return false;
    mPrimaryControl->setFloatValue(floatValue() == 0 ? 1 : 0);
    reportValueChange();
    mPrimaryControl->reportDiscreteInteraction();
    return true;
}

bool QLMParameterControl::tap() {
    if (!mParameter.tap || mPrimaryControl->isDisabled())
        return false;
    const double now = sys::monotonicSeconds();
    // The time is stored on every accepted tap, so each interval runs from the tap just before.
    // Taps at 10.0 and 10.5 seconds hand 0.5 to the conversion; a first tap sets no value but
    // still uses the key.
    const std::optional<double> last = std::exchange(mLastTap, now);
    if (last && now - *last < kLongestTapSeconds)
        setUserInitiatedValueInternally(mTapConversion ? mTapConversion(now - *last) : 0);
    return true;
}

// The mouse

void QLMParameterControl::mouseDown(const ui::MouseEvent& event) {
    // Remembered until the release, so that a drag begun outside goes on steering the control even
    // when the pointer passes over it.
    mHandlingOutsideClick = !rSlider().contains(convertFromWindow(event.locationInWindow));
    if (mHandlingOutsideClick)
        mPrimaryControl->handleMouseDownEvent({event, *mPrimaryControl});
    View::mouseDown(event);
}

void QLMParameterControl::mouseDragged(const ui::MouseEvent& event) {
    if (mHandlingOutsideClick)
        mPrimaryControl->handleMouseDraggedEvent({event, *mPrimaryControl});
}

void QLMParameterControl::mouseUp(const ui::MouseEvent& event) {
    // The flag is cleared as it is read, so a press is followed by at most one forwarded release.
    if (std::exchange(mHandlingOutsideClick, false))
        mPrimaryControl->handleMouseUpEvent({event, *mPrimaryControl});
}

// The control's reports

void QLMParameterControl::interactionDidChangeTo(QLMFloatControl&, QLMInteractionState state,
                                                 const ui::MouseEvent* event) {
    // The reports below work alike: the cell takes the control's place as sender, and without a
    // delegate the report is dropped.
    if (mDelegate)
        mDelegate->didChangeInteractionState(*this, state, event);
}

void QLMParameterControl::floatControlHasRequestedDocumentation(QLMFloatControl&) {
    if (mDelegate)
        mDelegate->parameterControlHasRequestedDocumentation(*this);
}

void QLMParameterControl::floatControlDidTapMeaninglessly(QLMFloatControl&) {
    if (mDelegate)
        mDelegate->parameterControlDidTapMeaninglessly(*this);
}

void QLMParameterControl::wantsToPerformStaticConversionNamed(QLMFloatControl&, const std::string& name) {
    if (mDelegate)
        mDelegate->wantsToPerformStaticConversionNamed(*this, name);
}

void QLMParameterControl::wantsToDisplayModal(QLMFloatControl&, ui::View& view) {
    if (mDelegate)
        mDelegate->wantsToDisplayModal(*this, view);
}

} // namespace qlm
