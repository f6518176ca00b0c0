#pragma once

#include "externals/Native-UI/controls/QLMCycleControl.h"

namespace qlm {

/// The power switch: a bare glyph in the theme's background colour, which glows while it is on.
class QLMGlowingBooleanControl : public QLMCycleControl {
public:
    using QLMCycleControl::QLMCycleControl;

    void setFloatValue(float value) override;

protected:
    void build() override;
    [[nodiscard]] bool includeCrementers() const override { return false; }
    [[nodiscard]] double defaultIconFontSize() const override { return 24; }
    [[nodiscard]] ui::Color colorForFloatValue(float value) const override;
};

} // namespace qlm
