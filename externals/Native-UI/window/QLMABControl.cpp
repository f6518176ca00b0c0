/*
 * Lays out three buttons and a bordered box, and passes clicks and keys alike through `handleTap`
 * to the delegate. A press by itself changes nothing on screen. The letters, the arrow and the box
 * change together in `updatePosition`, which the constructor calls once to start on A.
 */
#include "externals/Native-UI/window/QLMABControl.h"

#include <cmath>

#include "externals/Native-UI/controls/QLMGlyphs.h"

namespace qlm {

namespace {

constexpr double kMargin = 4;
constexpr double kRowShift = -2;

constexpr double kLetterSize = 15;
constexpr double kLetterDrop = 1;
constexpr ui::Color kLetterColor = ui::Color::gray(0.25);
constexpr double kInactiveAlpha = 0.3;

constexpr double kArrowSize = 18;
constexpr double kArrowDrop = 2;
constexpr ui::Color kArrowColor = ui::Color::gray(0.2, 0.8);

constexpr ui::Color kBoxColor = ui::Color::black(0.1);
constexpr double kBoxShare = 0.33;
constexpr double kBoxShift = 1;
constexpr double kBoxRadius = 2;
/// From A to B, at the width that the preset bar gives the control.
constexpr double kBoxTravel = 36;

// With equal columns, a width of 62 less the two margins of 4 gives columns of 18. A and B then
// stand 36 apart, which is the fixed travel of the box, so the two have to change together.
ui::Rect buttonFrame(const ui::Rect& bounds, size_t column, double drop) {
    return bounds.inset(kMargin, 0).split(ui::Edge::kLeft, 3)[column].offset(kRowShift, -drop);
}

} // namespace

QLMABControl::QLMABControl(const ui::Rect& frame)
    : QLMKeyboardableControlInterface(frame),
      mA(buttonFrame(bounds(), 0, kLetterDrop), "A", kLetterSize, kLetterColor),
      mArrow(buttonFrame(bounds(), 1, kArrowDrop), glyph::kCopyAToB, kArrowSize, kArrowColor),
      mB(buttonFrame(bounds(), 2, kLetterDrop), "B", kLetterSize, kLetterColor) {
    addButton(mA, QLMABButton::kA);
    addButton(mArrow, QLMABButton::kCopy);
    addButton(mB, QLMABButton::kB);

    const ui::Rect slot =
        bounds().inset(0, kMargin).slice(ui::Edge::kLeft, std::floor(frame.width * kBoxShare));
    mBox.setFrame(slot.centeredSquare().offset(kBoxShift, 0));
    mBox.setBorderColor(kBoxColor);
    mBox.setBorderWidth(1);
    mBox.setCornerRadius(kBoxRadius);
    layer().addSublayer(mBox);
    updatePosition(0, false);
}

void QLMABControl::addButton(QLMSymbolButton& button, QLMABButton which) {
    // The action captures `this`, so the control must stay at its address while its buttons can
    // fire.
    button.setAction([this, which] { handleTap(which); });
    addSubview(button);
}

void QLMABControl::updatePosition(int position, bool animated) {
    mArrow.resetGlyph(position == 0 ? glyph::kCopyAToB : glyph::kCopyBToA);
    mA.setAlpha(position == 0 ? 1 : kInactiveAlpha);
    mB.setAlpha(position == 1 ? 1 : kInactiveAlpha);
    // Named so that it lives to the end of the method and covers the transform set below it.
    const ui::Transaction slide(animated ? ui::kDefaultDuration : ui::kNoAnimation);
    mBox.setTransform(ui::Transform::translation(position == 1 ? kBoxTravel : 0, 0));
}

void QLMABControl::handleTap(QLMABButton button) {
    if (mDelegate)
        mDelegate->changeTriggeredByButton(*this, button);
}

bool QLMABControl::pressA() {
    handleTap(QLMABButton::kA);
    return true;
}

} // namespace qlm
