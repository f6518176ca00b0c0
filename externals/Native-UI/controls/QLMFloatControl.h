#pragma once

#include <functional>
#include <memory>

#include "externals/Native-UI/controls/QLMFloatControlDelegate.h"
#include "externals/Native-UI/controls/QLMFocusBorder.h"

namespace qlm {

/// The base of every parameter control. It holds one value, in the parameter's units, and turns the
/// mouse, the arrow keys and the context menu into calls of the hooks that subclasses fill in.
/// It draws nothing. Setting the value never reports it; only the user's input does.
class QLMFloatControl : public ui::View {
public:
    /// The way to make any control: constructs it, then lets it `build` with its overrides in place.
    /// The parameter must outlive the control.
    template <typename Control>
    [[nodiscard]] static std::unique_ptr<Control> create(const ui::Rect& frame,
                                                         const QLMParameter& parameter) {
        auto control = std::make_unique<Control>(frame, parameter);
        static_cast<QLMFloatControl&>(*control).build();
        return control;
    }

    QLMFloatControl(const ui::Rect& frame, const QLMParameter& parameter);

    [[nodiscard]] const QLMParameter& parameter() const { return mParameter; }
    /// Called whenever the user has changed the value.
    void setAction(std::function<void()> action) { mAction = std::move(action); }
    /// Not owned; may be null.
    [[nodiscard]] QLMFloatControlDelegate* delegate() const { return mDelegate; }
    void setDelegate(QLMFloatControlDelegate* delegate) { mDelegate = delegate; }

    // These setters only store. Subclasses extend them to show the change.
    [[nodiscard]] float floatValue() const { return mFloatValue; }
    virtual void setFloatValue(float value) { mFloatValue = value; }
    [[nodiscard]] bool dimmed() const { return mDimmed; }
    virtual void setDimmed(bool dimmed) { mDimmed = dimmed; }
    /// A disabled control ignores the mouse.
    [[nodiscard]] bool isDisabled() const { return mPreventInteraction; }
    virtual void setPreventInteraction(bool prevent) { mPreventInteraction = prevent; }

    /// Whether the control has the keyboard focus. Setting it shows or hides `highlight`.
    [[nodiscard]] bool highlit() const { return mHighlit; }
    virtual void setHighlit(bool highlit);
    /// The focus ring. A subclass adds it to its layers and shapes it.
    [[nodiscard]] QLMFocusBorder& highlight() { return mHighlight; }

    /// True for good once the user has changed the value.
    [[nodiscard]] bool userControlling() const { return mUserControlling; }
    [[nodiscard]] virtual ui::Size intrinsicContentSize() const { return {}; }

    /// Runs the action.
    void reportInterfaceInitiatedValueChange();
    /// Tells the delegate that the change just reported is complete in itself.
    void reportDiscreteInteraction();

    // The mouse. A cell calls these for a press on its label, which may lie outside the bounds.
    virtual void handleMouseDownEvent(const QLMEvent& event);
    void handleMouseDraggedEvent(const QLMEvent& event);
    void handleMouseUpEvent(const QLMEvent& event);
    virtual void handleModalClick(const ui::MouseEvent& /*event*/) {}
    /// Does here what was done to the range slider that this control is an end of.
    virtual void handleMetaAction(QLMMetaAction action, const QLMEvent* event);

    /// Steps the value. True if the key was used.
    virtual bool incrementWithArrow(ui::Key arrow, QLMGranularityType granularity);
    /// The step for a key: negative for Down and Left.
    [[nodiscard]] virtual float incrementedValueForArrow(ui::Key arrow, QLMGranularityType granularity) const;
    virtual void resetToInitialValue();

    /// Acknowledges a step with a short animation.
    virtual void pulse(bool /*forward*/) {}
    /// Shows a meter reading from 0 to 1, `offset` points to the side, if the control has a meter.
    virtual void updateScalarIndicatorWithValue(float /*value*/, float /*offset*/, bool /*animate*/,
                                                bool /*clipping*/) {}

    void mouseDown(const ui::MouseEvent& event) override;
    void mouseDragged(const ui::MouseEvent& event) override;
    void mouseUp(const ui::MouseEvent& event) override;
    void scrollWheel(const ui::ScrollEvent& event) override;
    std::optional<ui::Menu> menuForEvent(const ui::MouseEvent& event) override;

protected:
    /// The part of construction that calls virtual functions.
    virtual void build() {}

    // Called while the control is enabled. Every press that gets here is followed by its release.
    virtual void handleMouseDownWithEvent(const QLMEvent& /*event*/, QLMGranularities /*granularities*/) {}
    virtual void handleMouseDraggedWithEvent(const QLMEvent& /*event*/, QLMGranularities /*granularities*/) {}
    virtual void handleMouseUpWithEvent(const QLMEvent& /*event*/, QLMGranularities /*granularities*/) {}
    /// `start` is the value when the gesture began, `delta` the distance scrolled since.
    virtual void handleScrollWithEvent(const QLMEvent& /*event*/, float /*start*/, double /*delta*/,
                                       QLMGranularities /*granularities*/) {}
    /// Whether a click with these keys asks for the parameter's static conversion.
    [[nodiscard]] virtual bool validStaticConversionKeyComboFromEvent(const ui::MouseEvent& /*event*/) const {
        return false;
    }

    /// Between a press that reached `handleMouseDownWithEvent` and its release.
    [[nodiscard]] bool isPressed() const { return mPressed; }

    /// Fits the focus ring to `frame`, or with `inset` to a margin round it. A `rounding` below 1 gives
    /// round ends; from 1 up it is the corner radius.
    void animateHighlightToFrame(const ui::Rect& frame, double rounding, bool inset);

    /// Keeps one end of a range pair on its own side of the pair's limit.
    [[nodiscard]] float limitFloat(float value) const;
    [[nodiscard]] virtual bool doLimit() const { return true; }

    /// How far the position moves for each unit of mouse travel, on a control `travel` points long:
    /// 1, except in a fine drag, which moves at most a sixth of a fine step for each point.
    [[nodiscard]] double diffMultForGranularity(QLMGranularityType granularity, double value,
                                                double travel) const;

private:
    QLMGranularities nextGranularities(const ui::MouseEvent& event);
    void reportInteraction(QLMInteractionState state, const ui::MouseEvent* event);
    [[nodiscard]] const QLMStaticConversion* currentStaticConversion() const;
    void contextMenuRequestedDocumentation();
    void contextMenuDoStaticConversion();

    const QLMParameter& mParameter;
    std::function<void()> mAction;
    QLMFloatControlDelegate* mDelegate = nullptr;
    QLMFocusBorder mHighlight;

    float mFloatValue = 0;
    bool mHighlit = false;
    bool mDimmed = false;
    bool mPreventInteraction = false;
    bool mUserControlling = false;

    QLMGranularityType mGranularity = QLMGranularityType::kDefault;
    /// A press has been handled and its release has not.
    bool mPressed = false;
    /// The next release belongs to a context menu.
    bool mMenuOpen = false;
    float mScrollStartValue = 0;
    double mScrollDelta = 0;
};

} // namespace qlm
