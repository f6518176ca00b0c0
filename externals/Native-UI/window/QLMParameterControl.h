#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "externals/Native-UI/controls/QLMFloatControl.h"
#include "externals/Native-UI/controls/QLMTransientBufferDisplay.h"
#include "externals/Native-UI/window/QLMKeyboardableControlInterface.h"
#include "externals/Native-UI/window/QLMParameterControlDelegate.h"
#include "platform/system/Token.h"

namespace qlm {

class QLMClumpView;
class QLMRangeControl;

/// One parameter's cell: the control that suits the parameter, with its label and border round it.
/// The value is the control's; the cell makes values legal on their way in and reports them on their
/// way out.
class QLMParameterControl : public QLMKeyboardableControlInterface, private QLMFloatControlDelegate {
protected:
    /// Keeps the constructor, which `make_unique` must reach, to the factories.
    struct Passkey {};

public:
    /// With an empty `labelFrame` the cell divides `frame` between control and label itself.
    /// The parameter must outlive the cell.
    [[nodiscard]] static std::unique_ptr<QLMParameterControl>
    create(const ui::Rect& frame, const ui::Rect& labelFrame, const QLMParameter& parameter);
    QLMParameterControl(Passkey, const QLMParameter& parameter);

    [[nodiscard]] const QLMParameter& parameter() const { return mParameter; }
    [[nodiscard]] QLMFloatControl& primaryControl() const { return *mPrimaryControl; }
    /// The frames of the control and of the label.
    [[nodiscard]] ui::Rect rSlider() const { return mFrames.slider; }
    [[nodiscard]] ui::Rect rLabel() const { return mFrames.label; }

    /// Called whenever the user has changed the value.
    void setAction(std::function<void(QLMParameterControl&)> action) { mAction = std::move(action); }
    /// From the seconds between two taps to a value. Without one, tapping gives 0.
    void setTapConversion(std::function<float(double)> conversion) { mTapConversion = std::move(conversion); }
    // None of these three is owned, and each may be null.
    void setDelegate(QLMParameterControlDelegate* delegate) { mDelegate = delegate; }
    [[nodiscard]] QLMClumpView* clumpView() const { return mClumpView; }
    void setClumpView(QLMClumpView* clumpView) { mClumpView = clumpView; }
    /// The bar that joins this cell with its partner.
    [[nodiscard]] QLMRangeControl* range() const;
    void setRange(QLMRangeControl* range);

    [[nodiscard]] float floatValue() const { return mPrimaryControl->floatValue(); }
    /// Shows the value, rounded to the fine step and held to the range. Reports nothing.
    void setFloatValue(float value);
    /// Sets the value and reports it as a discrete change made by the user.
    void setUserInitiatedValueInternally(float value);
    /// Runs the action.
    void reportValueChange();
    /// While there is one, the cell shows it whatever value it is given.
    void setImmutableFloatValue(std::optional<float> value);
    void updateScalarIndicatorWithValue(float value, float offset, bool animate, bool clipping);

    [[nodiscard]] bool focused() const { return mFocused; }
    void setFocused(bool focused);
    /// Places or lifts the hold named `key`. The cell is dimmed while any hold remains, whatever its
    /// priority.
    void setDimmed(bool dimmed, int priority, const std::string& key);
    [[nodiscard]] bool isDimmed() const { return !mDimHolds.empty(); }
    /// Whether the parameter's name is shown as a tool tip, as it is at first.
    void toggleTooltip(bool shown);

    void setTransientStringValue(const std::string& typed) override;
    /// Reads a comma as a point and a final "k" as thousands. What is no number counts as 0.
    void setStringValue(const std::string& typed) override;
    [[nodiscard]] bool acceptsTransientStringBuffers() const override;
    bool incrementWithArrow(ui::Key arrow, QLMGranularityType granularity) override;
    bool toggleBooleanControl() override;
    bool tap() override;

    void draw(ui::Context& context) override;
    /// A press on the label or the margin acts as a press on the control.
    void mouseDown(const ui::MouseEvent& event) override;
    void mouseDragged(const ui::MouseEvent& event) override;
    void mouseUp(const ui::MouseEvent& event) override;
    void handleModalClick(const ui::MouseEvent& event) { mPrimaryControl->handleModalClick(event); }

protected:
    using ControlClass =
        std::function<std::unique_ptr<QLMFloatControl>(const ui::Rect&, const QLMParameter&)>;
    struct InteriorFrames {
        ui::Rect slider;
        ui::Rect label;
    };

    void build(const ui::Rect& frame, const ui::Rect& labelFrame);
    [[nodiscard]] virtual ControlClass classForControlType(QLMControlType type) const;
    [[nodiscard]] virtual InteriorFrames calculateInteriorFrames() const;
    /// The bounds less `marginX` at the sides and, if the cell is tall enough, a margin above and below.
    [[nodiscard]] ui::Rect innerBounds(double marginX) const;
    [[nodiscard]] InteriorFrames modInteriorFramesForTypeWithLabelDisplay(InteriorFrames frames,
                                                                          QLMLabelDisplay display) const;

    /// The control's action.
    virtual void sliderUpdated() { reportValueChange(); }

private:
    void interactionDidChangeTo(QLMFloatControl& control, QLMInteractionState state,
                                const ui::MouseEvent* event) override;
    void floatControlHasRequestedDocumentation(QLMFloatControl& control) override;
    void floatControlDidTapMeaninglessly(QLMFloatControl& control) override;
    void wantsToPerformStaticConversionNamed(QLMFloatControl& control, const std::string& name) override;
    void wantsToDisplayModal(QLMFloatControl& control, ui::View& view) override;
    void didPerformMetaAction(QLMFloatControl&, QLMMetaAction, const QLMEvent*) override {}

    [[nodiscard]] QLMTransientBufferDisplay* transientDisplay() const;
    void themeUpdated();

    const QLMParameter& mParameter;
    InteriorFrames mFrames;
    ui::Image mLabel;
    std::unique_ptr<QLMFloatControl> mPrimaryControl;

    std::function<void(QLMParameterControl&)> mAction;
    std::function<float(double)> mTapConversion;
    QLMParameterControlDelegate* mDelegate = nullptr;
    QLMClumpView* mClumpView = nullptr;
    ui::Weak<QLMRangeControl> mRange;

    std::optional<float> mImmutableFloatValue;
    std::map<std::string, int> mDimHolds;
    /// In seconds of the monotonic clock.
    std::optional<double> mLastTap;
    bool mFocused = false;
    bool mHandlingOutsideClick = false;
    sys::Token mThemeObservation;
};

} // namespace qlm
