/*
 * Draws two values as a bar with a spindle at each end, and hands mouse events on without changing
 * a value itself. Presses, drags, releases and resets all pass through `report`, which notes
 * whether the bar is being dragged and then calls the delegate. `updateForLow` reads that note to
 * choose between moving at once and gliding.
 */
#include "externals/Native-UI/controls/QLMRangeSlider.h"

#include <algorithm>

#include "externals/Native-UI/controls/QLMGraphics.h"

namespace qlm {
namespace {

constexpr double kBarHeight = 8;
constexpr double kBarOpacity = 0.2;
constexpr double kSpindleOpacity = 0.5;
constexpr ui::Size kSpindle{1, 12};
constexpr ui::Size kPairingSpindle{2, 15};
/// How far a spindle reaches below the bar, if it does.
constexpr double kSpindleDrop = 4;
/// The ends until the real ones are known.
constexpr float kPlaceholderLow = 100;
constexpr float kPlaceholderHigh = 10000;

} // namespace

void QLMRangeSlider::build() {
    QLMVerticalSlider::build();
    background().setOpacity(1);
    readoutBulb().setHidden(true);

    for (ui::Layer* part : {&mSlider, &mSpindleLo, &mSpindleHi}) {
        part->setBackground(parameter().color);
        part->setOpacity(part == &mSlider ? kBarOpacity : kSpindleOpacity);
        layer().addSublayer(*part);
    }
    updateForLow(kPlaceholderLow, kPlaceholderHigh, ui::kNoAnimation);
}

void QLMRangeSlider::setInteractive(bool interactive) {
    if (interactive) {
        mSlider.setOpacity(mPairing ? 0 : kBarOpacity);
        background().setOpacity(0);
    } else {
        for (ui::Layer* part : {&mSlider, &mSpindleLo, &mSpindleHi})
            part->removeFromSuperlayer();
    }
}

// Given a braced list, `std::minmax` returns copies. With two plain arguments it would return
// references to temporaries that are gone by the next statement.
void QLMRangeSlider::updateForLow(float low, float high, double duration) {
    // The ends may have crossed; the bar still lies between them.
    const auto [left, right] =
        std::minmax({positionValueFromFloatValue(low), positionValueFromFloatValue(high)});
    const ui::Rect bar =
        ui::Rect{left, 0, right - left, bounds().height}.centeredStrip(kBarHeight).offset(0, kHairline / 2);
    const ui::Size spindle = mPairing ? kPairingSpindle : kSpindle;

    const ui::Transaction move(mDraggingBar ? ui::kNoAnimation : duration);
    mSlider.setFrame(bar);
    // Unpaired, the low spindle stands on the bar's lower edge and rises 4 points above the bar,
    // while the high one starts 4 below and ends level with its top. Paired, both start 4 below
    // and rise 3 above.
    mSpindleLo.setFrame(ui::Rect::at({left, bar.y - (mPairing ? kSpindleDrop : 0)}, spindle));
    mSpindleHi.setFrame(ui::Rect::at({right - spindle.width + kHairline, bar.y - kSpindleDrop}, spindle));
}

void QLMRangeSlider::setPreventInteraction(bool prevent) {
    QLMVerticalSlider::setPreventInteraction(prevent);
    mSlider.setBackground(stateColor());
}

// A reset carries no event, so the delegate must look at the action before it uses the pointer.
void QLMRangeSlider::resetToInitialValue() {
    QLMVerticalSlider::resetToInitialValue();
    report(QLMMetaAction::kReset, nullptr);
}

void QLMRangeSlider::handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities) {
    report(QLMMetaAction::kMouseDown, &event);
}

void QLMRangeSlider::handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities) {
    // A press that reset the pair has not told the ends where they are held, so they would jump.
    if (isPressed())
        report(QLMMetaAction::kMouseDragged, &event);
}

void QLMRangeSlider::handleMouseUpWithEvent(const QLMEvent& event, QLMGranularities) {
    report(QLMMetaAction::kMouseUp, &event);
}

void QLMRangeSlider::report(QLMMetaAction action, const QLMEvent* event) {
    // Set before the delegate is called, so that an `updateForLow` made during that call already
    // moves the bar at once. Any action but a drag clears it.
    mDraggingBar = action == QLMMetaAction::kMouseDragged;
    if (delegate())
        delegate()->didPerformMetaAction(*this, action, event);
}

} // namespace qlm
