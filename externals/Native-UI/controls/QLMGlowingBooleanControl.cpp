/*
 * Shows an on/off value as a glyph whose shadow and opacity follow the value.
 */
#include "externals/Native-UI/controls/QLMGlowingBooleanControl.h"

#include <algorithm>

#include "externals/Native-UI/controls/QLMUITheme.h"

namespace qlm {

namespace {

constexpr ui::Color kGlowColor = ui::Color::black(0.15);
constexpr double kGlowRadius = 2;
constexpr double kOffAlpha = 0.7;

} // namespace

void QLMGlowingBooleanControl::build() {
    QLMCycleControl::build();
    mValue.setShadow({kGlowColor, kGlowRadius, {}});
    mBg.setOpacity(0);
}

void QLMGlowingBooleanControl::setFloatValue(float value) {
    QLMCycleControl::setFloatValue(value);
    // The shadow from `build` stays in place and its opacity alone switches.
    mValue.setShadowOpacity(value != 0 ? 1 : 0);
}

ui::Color QLMGlowingBooleanControl::colorForFloatValue(float value) const {
    // Off, at 0, is raised to an alpha of 0.7; on, at 1, is opaque.
    return QLMUITheme::theme().backgroundColor.withAlpha(std::clamp<double>(value, kOffAlpha, 1));
}

} // namespace qlm
