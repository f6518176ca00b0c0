/*
 * Draws a button from two layers, a round spotlight and above it a glyph, and runs its action on
 * the press. The enabled and selected states are flags mirrored in layer opacity: enabling changes
 * the glyph, selecting the spotlight. The press looks only at the enabled flag, so selection has
 * to be set from outside.
 */
#include "externals/Native-UI/controls/QLMSymbolButton.h"

#include <cmath>

#include "externals/Native-UI/controls/QLMCycleControl.h"
#include "externals/Native-UI/controls/QLMUITheme.h"

namespace qlm {

namespace {

constexpr ui::Color kSpotlightColor = ui::Color::black(0.4);
constexpr double kSpotlightLift = 1;
constexpr double kDisabledOpacity = 0.2;
constexpr double kFlashSeconds = 0.125;

} // namespace

QLMSymbolButton::QLMSymbolButton(const ui::Rect& frame, const std::string& glyph, double size,
                                 ui::Color color)
    : QLMSymbolButton(frame, glyph, QLMUITheme::theme().iconFontOfSize(size), color) {}

QLMSymbolButton::QLMSymbolButton(const ui::Rect& frame, const std::string& glyph, ui::Font font,
                                 ui::Color color)
    : View(frame), mFont(font), mColor(color) {
    mSpotlight.setBackground(kSpotlightColor);
    mSpotlight.setFrame(bounds().centeredSquare().offset(0, kSpotlightLift));
    // Half the side of the square as corner radius makes the spotlight a circle.
    mSpotlight.setCornerRadius(std::floor(mSpotlight.bounds().height / 2));
    mSpotlight.setOpacity(0);
    resetGlyph(glyph);
    layer().addSublayer(mSpotlight);
    layer().addSublayer(mGlyph);
}

void QLMSymbolButton::resetGlyph(const std::string& glyph, std::optional<ui::Color> color) {
    // A colour given here is not stored, so the next reset without one goes back to the button's
    // own.
    mGlyph.setText({glyph, mFont, color.value_or(mColor)});
    mGlyph.setFrame(bounds().centeredStrip(mGlyph.text().size().height).integral());
}

void QLMSymbolButton::setButtonEnabled(bool enabled) {
    mButtonEnabled = enabled;
    mGlyph.setOpacity(enabled ? 1 : kDisabledOpacity);
}

void QLMSymbolButton::setSelected(bool selected) {
    mSelected = selected;
    mSpotlight.setOpacity(selected ? 1 : 0);
}

void QLMSymbolButton::flash() {
    ui::Animation flash = QLMCycleControl::standardColorPulse();
    flash.from = 0.0;
    flash.duration = kFlashSeconds;
    mSpotlight.addAnimation("flash", flash);
}

void QLMSymbolButton::mouseDown(const ui::MouseEvent& event) {
    if (!mButtonEnabled)
        return;
    mGlyph.addAnimation(QLMCycleControl::kPulseKey, QLMCycleControl::standardPulse());
    // The action may destroy this button. The weak reference is tested afterwards, since passing
    // the press on would otherwise use a dead object.
    const ui::Weak<QLMSymbolButton> stillThere = this;
    if (mAction)
        mAction();
    if (stillThere)
        View::mouseDown(event);
}

} // namespace qlm
