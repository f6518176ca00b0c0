#pragma once

#include "platform/ui/Text.h"

namespace qlm {

class QLMFloatControl;

/// A control that can show a number in place of its value while the number is being typed.
class QLMTransientBufferDisplay {
public:
    virtual void displayTransientBufferValue(const ui::Text& text) = 0;
    /// Shows the value again.
    virtual void discardTransientBufferValue() = 0;
    [[nodiscard]] virtual double transientStringPreferredFontSize() const = 0;

    [[nodiscard]] bool displayingTransientBufferValue() const { return mDisplaying; }
    void setDisplayingTransientBufferValue(bool displaying) { mDisplaying = displaying; }

protected:
    ~QLMTransientBufferDisplay() = default;

private:
    bool mDisplaying = false;
};

/// Drops the typed number, if the control is showing one.
void QLMTransientBufferDisplayClear(QLMFloatControl& control);

} // namespace qlm
