/*
 * Drives a range slider from two other cells and passes actions done to it back to them. Values
 * flow in through updateRangeAnimated(), and didPerformMetaAction() sends actions the other way.
 * Both ends are weak references, so each use checks them first.
 */
#include "externals/Native-UI/window/QLMRangeControl.h"

#include "externals/Native-UI/controls/QLMRangeSlider.h"

namespace qlm {
namespace {

constexpr double kMarginX = 4;
constexpr double kGlideSeconds = 0.2;

} // namespace

std::unique_ptr<QLMRangeControl> QLMRangeControl::create(const ui::Rect& frame, const ui::Rect& labelFrame,
                                                         const QLMParameter& parameter) {
    auto cell = std::make_unique<QLMRangeControl>(Passkey{}, parameter);
    // Virtual calls in a base constructor would miss this class's overrides, so building waits
    // until the object is complete.
    cell->build(frame, labelFrame);
    return cell;
}

QLMRangeControl::ControlClass QLMRangeControl::classForControlType(QLMControlType) const {
    // The type is ignored: rangeSlider() casts without a check and relies on this class being the
    // one made.
    return QLMFloatControl::create<QLMRangeSlider>;
}

QLMRangeControl::InteriorFrames QLMRangeControl::calculateInteriorFrames() const {
    return modInteriorFramesForTypeWithLabelDisplay({.slider = innerBounds(kMarginX)},
                                                    QLMLabelDisplay::kHidden);
}

QLMRangeSlider& QLMRangeControl::rangeSlider() const {
    return static_cast<QLMRangeSlider&>(primaryControl());
}

void QLMRangeControl::setInteractive(bool interactive) {
    rangeSlider().setInteractive(interactive);
}

void QLMRangeControl::setPairing(bool pairing) {
    rangeSlider().setPairing(pairing);
}

void QLMRangeControl::updateRangeAnimated(bool animated) {
    // With an end unset or gone, the bar stays where it was.
    if (mLow && mHigh)
        rangeSlider().updateForLow(mLow->floatValue(), mHigh->floatValue(),
                                   animated ? kGlideSeconds : ui::kNoAnimation);
}

void QLMRangeControl::didPerformMetaAction(QLMFloatControl&, QLMMetaAction action, const QLMEvent* event) {
    for (const auto& end : {mHigh, mLow})
        if (end)
            end->primaryControl().handleMetaAction(action, event);
}

} // namespace qlm
