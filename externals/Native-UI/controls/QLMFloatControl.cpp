/*
 * Turns mouse, wheel, arrow-key and menu input into changes of one parameter value and into
 * reports about them. The mouse entry points convert an event to the control's coordinates, screen
 * out disabled and specially modified clicks, and pass the rest to hooks that subclasses override.
 * Two flags carry state from a press or a menu request to the release, and the last granularity
 * carries over from one drag or scroll event to the next. An arrow key or a reset stores the new
 * value before it runs the action, because the action gets no argument and has to read the value
 * from the control.
 */
#include "externals/Native-UI/controls/QLMFloatControl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "externals/Native-UI/controls/QLMTransientBufferDisplay.h"
#include "platform/system/Log.h"
#include "platform/system/Numbers.h"

namespace qlm {
namespace {

using enum QLMGranularityType;

constexpr double kRingMarginX = 4;
constexpr double kRingMarginY = 3;
constexpr double kRoundedCornersRadius = 6;
constexpr double kPointsPerWheelLine = 10;
/// Points of mouse travel for each step of a fine drag, at the least.
constexpr double kFineDragSlowdown = 6;
/// As a fraction of a step.
constexpr float kGridTolerance = 1e-3F;

// Command wins over Shift, so holding both gives the fine granularity.
QLMGranularityType granularityFromEvent(const ui::MouseEvent& event) {
    if (event.modifiers.command)
        return kFine;
    return event.modifiers.shift ? kCoarse : kDefault;
}

/// The smallest step in hertz that shows in a readout in kilohertz.
float kilohertzStep(double hertz) {
    return hertz < 10000 ? 10 : 100;
}

/// A value that lies between two grid points moves to the one in the direction of `step`, no further.
float steppedOnGrid(float value, float rounded, float step) {
    // A value that came through the host may miss its grid point by a rounding error.
    const bool onGrid = std::abs(rounded - value) <= kGridTolerance * std::abs(step);
    // With a step of 1, a value of 4.3 rounds to 4, against the direction, and goes on to 5. A
    // value of 4.7 rounds to 5, which already is the step, so it stops there instead of reaching
    // 6.
    const bool roundingWasTheStep = !onGrid && (rounded > value) == (step > 0);
    return roundingWasTheStep ? rounded : rounded + step;
}

/// The coarse option after or before the one nearest to `value`, if there is one.
std::optional<float> adjacentCoarseOption(const QLMParameter& parameter, float value, bool upwards) {
    const auto& options = parameter.coarseGranularityOptions;
    size_t index = 0;
    static_cast<void>(parameter.closestCoarseGranularityOptionToValue(value, &index));
    // An empty list gives nothing in either direction while the index is 0. Adding 1 to the index,
    // rather than taking 1 from the size, keeps the unsigned arithmetic from wrapping.
    if (upwards ? index + 1 >= options.size() : index == 0)
        return std::nullopt;
    return options[upwards ? index + 1 : index - 1];
}

} // namespace

QLMFloatControl::QLMFloatControl(const ui::Rect& frame, const QLMParameter& parameter)
    : View(frame), mParameter(parameter), mHighlight(parameter.color) {}

void QLMFloatControl::setHighlit(bool highlit) {
    mHighlit = highlit;
    // Goes through the ring's own `setOpacity`, which also refits the dashes and starts or stops
    // their march.
    mHighlight.setOpacity(highlit ? 1 : 0);
}

void QLMFloatControl::animateHighlightToFrame(const ui::Rect& frame, double rounding, bool inset) {
    // Negative insets enlarge the frame. With a `highlightInsetX` of 0 the ring stands 4 points
    // out at the sides and 3 above and below, before it is brought to whole points.
    const ui::Rect ring =
        inset ? frame.inset(mParameter.highlightInsetX - kRingMarginX, -kRingMarginY).integral() : frame;
    // A fraction is raised to at least half the height, so 0.2 on a ring 20 points high gives a
    // radius of 10. The rounded-corners shape overrides either result.
    double radius = rounding < 1 ? std::max(rounding, 0.5) * ring.height : rounding;
    if (mParameter.controlFocusShape == QLMControlFocusShape::kRoundedCorners)
        radius = kRoundedCornersRadius;
    mHighlight.updateWithFrame(ring, radius);
}

// Reports

void QLMFloatControl::reportInterfaceInitiatedValueChange() {
    // Set before the action runs, so that the action already sees the control as under the user's
    // hand.
    mUserControlling = true;
    if (mAction)
        mAction();
}

void QLMFloatControl::reportDiscreteInteraction() {
    reportInteraction(QLMInteractionState::kDiscrete, nullptr);
}

void QLMFloatControl::reportInteraction(QLMInteractionState state, const ui::MouseEvent* event) {
    if (mDelegate)
        mDelegate->interactionDidChangeTo(*this, state, event);
}

// The mouse

void QLMFloatControl::mouseDown(const ui::MouseEvent& event) {
    handleMouseDownEvent({event, *this});
    View::mouseDown(event);
}

void QLMFloatControl::mouseDragged(const ui::MouseEvent& event) {
    handleMouseDraggedEvent({event, *this});
}

void QLMFloatControl::mouseUp(const ui::MouseEvent& event) {
    handleMouseUpEvent({event, *this});
}

// Sorts a press into three cases: a reset, a static conversion that waits for the release, or an
// ordinary press for the subclass. The delegate hears of the beginning after the case has been
// dealt with, and a disabled control reports nothing.
void QLMFloatControl::handleMouseDownEvent(const QLMEvent& event) {
    mGranularity = kDefault;
    mPressed = false;
    if (isDisabled())
        return;

    const ui::Modifiers keys = event.nsEvent.modifiers;
    if (keys.option && !keys.command) {
        resetToInitialValue();
    } else if (!validStaticConversionKeyComboFromEvent(event.nsEvent)) {
        // Set before the hook, so that `isPressed` already holds inside it.
        mPressed = true;
        handleMouseDownWithEvent(event, {});
    }
    reportInteraction(QLMInteractionState::kBegan, &event.nsEvent);
}

void QLMFloatControl::handleMouseDraggedEvent(const QLMEvent& event) {
    // An ignored drag leaves the stored granularity alone, so the next accepted one still sees the
    // change of keys.
    if (!isDisabled() && !event.nsEvent.modifiers.option)
        handleMouseDraggedWithEvent(event, nextGranularities(event.nsEvent));
}

void QLMFloatControl::handleMouseUpEvent(const QLMEvent& event) {
    // A press has locked the control and touched the host's parameter. Whatever has happened since,
    // its release has to undo both.
    const bool endsPress = std::exchange(mPressed, false);
    if (!endsPress) {
        if (isDisabled() || event.nsEvent.modifiers.option)
            return;
        if (validStaticConversionKeyComboFromEvent(event.nsEvent))
            return contextMenuDoStaticConversion();
    }
    // An open menu holds back a release that has no press of its own. One that ends a press gets
    // through in any case, or the subclass would never finish what it began.
    if (endsPress || !mMenuOpen)
        handleMouseUpWithEvent(event, {});
    reportInteraction(QLMInteractionState::kEnded, &event.nsEvent);
    mMenuOpen = false;
}

void QLMFloatControl::handleMetaAction(QLMMetaAction, const QLMEvent*) {
    sys::log("unhandled");
}

void QLMFloatControl::scrollWheel(const ui::ScrollEvent& event) {
    if (isDisabled())
        return;

    // A wheel that clicks line by line has no gesture, so its events each start afresh from the
    // current value. A precise device keeps the start value and adds up the distance, so small
    // movements are not lost when the subclass rounds.
    if (!event.isPrecise || event.beginsGesture) {
        mScrollStartValue = mFloatValue;
        mScrollDelta = 0;
    }
    if (event.isPrecise) {
        const double delta = mParameter.horizontal ? event.deltaX : -event.deltaY;
        mScrollDelta += event.isDirectionInverted ? delta : -delta;
    } else {
        const double delta = -kPointsPerWheelLine * event.deltaY;
        // A slow turn still moves a whole point: a `deltaY` of 0.05 gives -0.5, which becomes -1.
        mScrollDelta = delta < 0 ? std::min(delta, -1.0) : std::max(delta, 1.0);
    }
    handleScrollWithEvent({event, *this}, mScrollStartValue, mScrollDelta, nextGranularities(event));
}

QLMGranularities QLMFloatControl::nextGranularities(const ui::MouseEvent& event) {
    // The exchange comes first, so `mGranularity` below is already the new one. Pressing Command
    // in mid-drag yields fine, default and true once, then fine, fine and false.
    const QLMGranularityType was = std::exchange(mGranularity, granularityFromEvent(event));
    return {mGranularity, was, mGranularity != was};
}

double QLMFloatControl::diffMultForGranularity(QLMGranularityType granularity, double value,
                                               double travel) const {
    if (granularity != kFine)
        return 1;

    const double step = mParameter.granularityValueForType(kFine, static_cast<float>(value));
    const double range = mParameter.valueRange();
    // On a linear range of 100 with a fine step of 0.1 and 200 points of travel, this is 0.2, and
    // a sixth of it is returned. A point is normally worth 0.5, so it now moves the value by about
    // 0.017, a sixth of the step.
    double factor = std::min(travel * step / range, 1.0);
    if (mParameter.logarithmic)
        factor *= range / ((std::log(mParameter.maxValue) - std::log(mParameter.minValue)) * value);
    if (mParameter.unit == QLMUnit::kHertz)
        factor *= std::max<double>(step, kilohertzStep(value)) / step;

    // Without a step, or on a logarithmic range that reaches 0, the drag is merely slower.
    const bool usable = std::isfinite(factor) && factor > 0;
    return (usable ? factor : 1) / kFineDragSlowdown;
}

float QLMFloatControl::limitFloat(float value) const {
    const auto& end = mParameter.range;
    if (!end || !doLimit())
        return value;
    // With a limit of 5, the low end brings 7 down to 5 and the high end brings 3 up to 5.
    return end->low ? std::min(end->limit, value) : std::max(end->limit, value);
}

// The arrow keys

float QLMFloatControl::incrementedValueForArrow(ui::Key arrow, QLMGranularityType granularity) const {
    float step = mParameter.granularityValueForType(granularity, mFloatValue);
    if (mParameter.unit == QLMUnit::kHertz && mFloatValue >= 1000)
        step = std::max(step, kilohertzStep(mFloatValue));
    return arrow == ui::Key::kDown || arrow == ui::Key::kLeft ? -step : step;
}

bool QLMFloatControl::incrementWithArrow(ui::Key arrow, QLMGranularityType granularity) {
    const bool preround = mParameter.coarseGranularityShouldPreround;
    const float step = incrementedValueForArrow(arrow, granularity);
    // Without prerounding the start equals the value, which then counts as on the grid and moves
    // by a full step: 4.3 goes to 5.3, not to 5.
    const float start = preround ? mParameter.roundFloatValue(mFloatValue, granularity) : mFloatValue;

    float value = steppedOnGrid(mFloatValue, start, step);
    // Listed options take precedence over the computed step. Beyond the first or last of them the
    // computed value stands.
    if (granularity == kCoarse)
        value = adjacentCoarseOption(mParameter, mFloatValue, step > 0).value_or(value);

    // Rounding a coarse step finely lets a value off the coarse grid keep its offset.
    const bool keepsOffset = granularity == kCoarse && !preround;
    setFloatValue(mParameter.normalizeFloatValue(value, keepsOffset ? kFine : granularity));
    reportInterfaceInitiatedValueChange();
    reportDiscreteInteraction();
    return true;
}

// The context menu

std::optional<ui::Menu> QLMFloatControl::menuForEvent(const ui::MouseEvent& event) {
    // Set even when no menu is returned, so the release that follows a request with Command or
    // Option held is held back as well.
    mMenuOpen = true;
    if (event.modifiers.command || event.modifiers.option)
        return std::nullopt;

    ui::Menu menu{.title = mParameter.name};
    menu.items.push_back({.title = "Reset Default Value",
                          .action = [this] { resetToInitialValue(); },
                          .enabled = mFloatValue != mParameter.initialValue});
    menu.items.push_back({"Read about " + mParameter.name, [this] { contextMenuRequestedDocumentation(); }});
    // The text is that of the conversion at the time the menu opens, but choosing the item looks
    // the conversion up again from the value held then.
    if (const QLMStaticConversion* conversion = currentStaticConversion())
        menu.items.push_back({conversion->text, [this] { contextMenuDoStaticConversion(); }});
    return menu;
}

void QLMFloatControl::resetToInitialValue() {
    setFloatValue(mParameter.initialValue);
    reportInterfaceInitiatedValueChange();
    QLMTransientBufferDisplayClear(*this);
}

void QLMFloatControl::contextMenuRequestedDocumentation() {
    if (mDelegate)
        mDelegate->floatControlHasRequestedDocumentation(*this);
}

const QLMStaticConversion* QLMFloatControl::currentStaticConversion() const {
    const auto& conversions = mParameter.staticConversions;
    const int32_t index = sys::truncated(mFloatValue);
    // The value serves as an index into the list, so 2 selects the third conversion. The signed
    // comparison rejects negative values, and the pointer refers into the parameter's own list.
    return index >= 0 && index < std::ssize(conversions) ? &conversions[static_cast<size_t>(index)] : nullptr;
}

void QLMFloatControl::contextMenuDoStaticConversion() {
    const QLMStaticConversion* conversion = currentStaticConversion();
    if (conversion && mDelegate)
        mDelegate->wantsToPerformStaticConversionNamed(*this, conversion->name);
}

} // namespace qlm
