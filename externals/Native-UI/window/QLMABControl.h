#pragma once

#include "externals/Native-UI/controls/QLMSymbolButton.h"
#include "externals/Native-UI/window/QLMKeyboardableControlInterface.h"

namespace qlm {

class QLMABControl;

enum class QLMABButton { kA, kB, kCopy };

class QLMABControlDelegate {
public:
    /// Sent for every press, even one on the letter that is active.
    virtual void changeTriggeredByButton(QLMABControl& control, QLMABButton button) = 0;

protected:
    ~QLMABControlDelegate() = default;
};

/// The letters A and B with a copy arrow between them and a box round the active one. It keeps no state:
/// the delegate hears of each press and answers with `updatePosition`.
class QLMABControl : public QLMKeyboardableControlInterface {
public:
    explicit QLMABControl(const ui::Rect& frame);

    /// Not owned; may be null.
    void setDelegate(QLMABControlDelegate* delegate) { mDelegate = delegate; }
    /// Shows slot 0 (A) or 1 (B) as the active one.
    void updatePosition(int position, bool animated);

    [[nodiscard]] QLMSymbolButton& a() { return mA; }
    [[nodiscard]] QLMSymbolButton& b() { return mB; }
    [[nodiscard]] QLMSymbolButton& arrow() { return mArrow; }
    [[nodiscard]] const ui::Layer& box() const { return mBox; }

    // Whatever key reaches the control acts as a press on A.
    void setTransientStringValue(const std::string& /*typed*/) override { pressA(); }
    [[nodiscard]] bool acceptsTransientStringBuffers() const override { return false; }
    bool incrementWithArrow(ui::Key /*arrow*/, QLMGranularityType /*granularity*/) override {
        return pressA();
    }
    bool toggleBooleanControl() override { return pressA(); }
    bool tap() override { return pressA(); }

private:
    void addButton(QLMSymbolButton& button, QLMABButton which);
    void handleTap(QLMABButton button);
    /// Always true: the key was used.
    bool pressA();

    QLMSymbolButton mA;
    QLMSymbolButton mArrow;
    QLMSymbolButton mB;
    ui::Layer mBox;
    QLMABControlDelegate* mDelegate = nullptr;
};

} // namespace qlm
