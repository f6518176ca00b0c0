#pragma once

#include "externals/Native-UI/controls/QLMVerticalSlider.h"

namespace qlm {

/// Shows a low and a high value as a horizontal bar between two spindles. It has no handle and no
/// value that matters: what the mouse does to it goes to the delegate as meta actions.
class QLMRangeSlider : public QLMVerticalSlider {
public:
    using QLMVerticalSlider::QLMVerticalSlider;

    /// True shows the bar in place of the track. False takes the bar away for good.
    void setInteractive(bool interactive);
    /// No bar and heavier spindles, from the next `setInteractive` and `updateForLow` on.
    void setPairing(bool pairing) { mPairing = pairing; }
    /// Moves the bar over `duration` seconds, or at once while it is being dragged.
    void updateForLow(float low, float high, double duration);

    [[nodiscard]] const ui::Layer& slider() const { return mSlider; }
    [[nodiscard]] const ui::Layer& spindleLo() const { return mSpindleLo; }
    [[nodiscard]] const ui::Layer& spindleHi() const { return mSpindleHi; }

    void setPreventInteraction(bool prevent) override;
    void resetToInitialValue() override;

protected:
    void build() override;
    void handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    void handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    void handleMouseUpWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    [[nodiscard]] bool doLimit() const override { return false; }

private:
    void report(QLMMetaAction action, const QLMEvent* event);

    /// The bar.
    ui::Layer mSlider;
    ui::Layer mSpindleLo;
    ui::Layer mSpindleHi;
    bool mDraggingBar = false;
    bool mPairing = false;
};

} // namespace qlm
