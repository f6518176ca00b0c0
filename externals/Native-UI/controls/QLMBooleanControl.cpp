/*
 * Gives the cycle control its on and off looks by overriding the hooks that the base class calls
 * whenever it typesets a value. Text and pill both go by `isOn`, so they change over at the same
 * value. Stepping, layout and disabled colours stay with the base.
 */
#include "externals/Native-UI/controls/QLMBooleanControl.h"

#include <algorithm>
#include <cmath>

#include "externals/Native-UI/controls/QLMUITheme.h"

namespace qlm {

namespace {

using Style = QLMControlStyle;

// The alpha of the text: off, by what it stands on, and on in a pill.
constexpr double kOffBare = 0.35;
constexpr double kOffInPill = 0.4;
constexpr double kOffWhite = 0.5;
constexpr double kOnInPill = 0.9;

bool isOn(float value) {
    return value >= 0.5F;
}

} // namespace

void QLMBooleanControl::build() {
    // The base has to go first, as it sets the border width that symbolic controls then take away.
    QLMCycleControl::build();
    if (parameter().controlStyle == Style::kSymbolic)
        mBg.setBorderWidth(0);
}

double QLMBooleanControl::defaultIconFontSize() const {
    // In single precision, like the scale: 20 times a widened 0.7F falls just short of 14.
    const auto unscaled = static_cast<float>(QLMCycleControl::defaultIconFontSize());
    // A negative scale ends up as 0.
    return std::max(std::floor(unscaled * parameter().controlScale), 0.0F);
}

ui::Color QLMBooleanControl::colorForFloatValue(float value) const {
    const ui::Color color = parameter().color;
    // In the styles that use this, an on value below 1 also dims the text: 0.7 is drawn at an
    // alpha of 0.7.
    const double onAlpha = std::min(value, 1.0F);
    switch (parameter().controlStyle) {
    case Style::kPilled:
        return isOn(value) ? ui::Color::white(kOnInPill)
                           : QLMUITheme::theme().foregroundGivenSpecified(color).withAlpha(kOffInPill);
    case Style::kFilled:
        return ui::Color::white(isOn(value) ? onAlpha : kOffWhite);
    case Style::kSymbolic:
        return isOn(value) ? ui::Color::white(onAlpha) : color.withAlpha(kOffInPill);
    case Style::kDefault:
    case Style::kShadowed:
        break;
    }
    return color.withAlpha(isOn(value) ? onAlpha : kOffBare);
}

ui::Paint QLMBooleanControl::backgroundColorForFloatValue(float value) const {
    if (isOn(value))
        return parameter().color.withAlpha(1);
    // Filled and symbolic pills vanish when off, leaving the text on whatever lies behind.
    if (hasColoredPill())
        return ui::Color::clear();
    return QLMUITheme::theme().backgroundPattern;
}

} // namespace qlm
