#pragma once

#include "externals/Native-UI/window/QLMParameterControl.h"

namespace qlm {

class QLMRangeSlider;

/// Lies across the cells of a low and a high parameter and shows a bar between their values.
/// What is done to the bar is done to both their sliders; the cell reports nothing itself.
class QLMRangeControl : public QLMParameterControl {
public:
    /// `parameter` is the high end's.
    [[nodiscard]] static std::unique_ptr<QLMRangeControl>
    create(const ui::Rect& frame, const ui::Rect& labelFrame, const QLMParameter& parameter);
    using QLMParameterControl::QLMParameterControl;

    /// The ends are not owned.
    void setLow(QLMParameterControl* low) { mLow = low; }
    void setHigh(QLMParameterControl* high) { mHigh = high; }
    /// An interactive cell shows the bar; a passive one shows only the track, for the pair to lie on.
    void setInteractive(bool interactive);
    void setPairing(bool pairing);
    /// Moves the bar to the present values of the ends.
    void updateRangeAnimated(bool animated);

    [[nodiscard]] QLMRangeSlider& rangeSlider() const;

private:
    [[nodiscard]] ControlClass classForControlType(QLMControlType type) const override;
    [[nodiscard]] InteriorFrames calculateInteriorFrames() const override;
    void didPerformMetaAction(QLMFloatControl& control, QLMMetaAction action, const QLMEvent* event) override;
    void sliderUpdated() override {}
    void interactionDidChangeTo(QLMFloatControl&, QLMInteractionState, const ui::MouseEvent*) override {}

    ui::Weak<QLMParameterControl> mLow;
    ui::Weak<QLMParameterControl> mHigh;
};

} // namespace qlm
