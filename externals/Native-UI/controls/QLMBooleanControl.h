#pragma once

#include "externals/Native-UI/controls/QLMCycleControl.h"

namespace qlm {

/// An on/off button: a cycle control whose colours tell which it is. A value is on from 0.5 up.
class QLMBooleanControl : public QLMCycleControl {
public:
    using QLMCycleControl::QLMCycleControl;

protected:
    void build() override;
    [[nodiscard]] bool includeCrementers() const override { return false; }
    /// Scaled by the parameter's `controlScale`. Without one, glyphs are the size of text.
    [[nodiscard]] double defaultIconFontSize() const override;
    [[nodiscard]] ui::Color colorForFloatValue(float value) const override;
    [[nodiscard]] ui::Paint backgroundColorForFloatValue(float value) const override;
};

} // namespace qlm
