/*
 * Draws a dashed outline and moves its dash phase in an endless loop while the opacity is above 0.
 * The shape has to be set before the opacity, because the dash lengths are worked out from the
 * frame and rounding held at that moment.
 */
#include "externals/Native-UI/controls/QLMFocusBorder.h"

#include <cmath>
#include <numbers>

namespace qlm {
namespace {

constexpr double kStrokeAlpha = 0.7;
constexpr double kLineWidth = 2;
constexpr double kDash = 3;
constexpr double kGap = 2;
constexpr double kPeriodsPerLoop = 2;
constexpr double kLoopSeconds = 2;
constexpr const char* kMarchKey = "PhaseShift";

} // namespace

QLMFocusBorder::QLMFocusBorder(ui::Color color) {
    setStroke({.color = color.withAlpha(kStrokeAlpha),
               .width = kLineWidth,
               .dashes = {kDash, kGap},
               .join = ui::LineJoin::kRound});
    // The base's setter avoids `animate`, which has no outline to fit yet.
    ShapeLayer::setOpacity(0);
}

void QLMFocusBorder::updateWithFrame(const ui::Rect& frame, double rounding) {
    mRounding = rounding;
    // The path starts at the layer's own origin; the frame alone places it.
    setPath(ui::Path::roundedRect(ui::Rect::at({}, frame.size()), rounding));
    setFrame(frame);
}

void QLMFocusBorder::setOpacity(double opacity) {
    ShapeLayer::setOpacity(opacity);
    animate(opacity > 0);
}

void QLMFocusBorder::animate(bool marching) {
    // The dashes are stretched until a whole number of them fills the outline, so there is no seam.
    const double perimeter = 2 * (frame().width + frame().height) + mRounding * (2 * std::numbers::pi - 8);
    // A 100 by 20 ring with radius 10 measures about 222.8, which makes 45 periods, each shrunk to
    // about 4.95.
    const double periods = std::round(perimeter / (kDash + kGap));
    const double stretch = periods >= 1 ? perimeter / (periods * (kDash + kGap)) : 1;
    setDashes({kDash * stretch, kGap * stretch});

    if (!marching)
        return removeAnimation(kMarchKey);
    addAnimation(kMarchKey, {.property = ui::Property::kDashPhase,
                             .from = 0.0,
                             .to = kPeriodsPerLoop * (kDash + kGap) * stretch,
                             .duration = kLoopSeconds,
                             .repeatsForever = true});
}

} // namespace qlm
