/*
 * Makes a symbol button in the theme's text font and restyles the inherited spotlight layer as a
 * faint bordered box, all within the constructor.
 */
#include "externals/Native-UI/controls/QLMMeterButton.h"

#include "externals/Native-UI/controls/QLMGraphics.h"
#include "externals/Native-UI/controls/QLMUITheme.h"

namespace qlm {

namespace {

constexpr double kBoxHeight = 22;
constexpr double kBoxMargin = 6;
constexpr double kBoxLift = 2;
constexpr double kBoxRadius = 4;
constexpr ui::Color kBoxFill = ui::Color::white(0.3);
constexpr ui::Color kBoxBorder = ui::Color::white(0.7);
constexpr double kBoxOpacity = 0.1;

} // namespace

QLMMeterButton::QLMMeterButton(const ui::Rect& frame, const std::string& glyph, double size, ui::Color color)
    : QLMSymbolButton(frame, glyph, QLMUITheme::textFontOfSize(size), color) {
    // Cut from the frame that the base constructor left: 60 points wide becomes 48, as 6 go at
    // each end.
    mSpotlight.setFrame(
        mSpotlight.frame().centeredStrip(kBoxHeight).inset(kBoxMargin, 0).offset(0, kBoxLift));
    mSpotlight.setCornerRadius(kBoxRadius);
    mSpotlight.setBackground(kBoxFill);
    mSpotlight.setBorderColor(kBoxBorder);
    mSpotlight.setBorderWidth(kHairline);
    mSpotlight.setOpacity(kBoxOpacity);
}

} // namespace qlm
