/*
 * Draws one panel of controls and owns the clump views in it. The constructor fills the panel
 * once, and the clump type given there settles the inset and whether the dashed outline appears.
 * Each redraw paints from the back forwards: background, separators, then the outline. The notch
 * is worked out from the layout each time it is needed, so no geometry is cached.
 */
#include "externals/Native-UI/window/QLMClumpsView.h"

#include "externals/Native-UI/controls/QLMUITheme.h"
#include "platform/system/Notifications.h"
#include "platform/ui/Context.h"

#include <cmath>
#include <numbers>

namespace qlm {
namespace {

constexpr double kDrawerInset = 14;
constexpr double kSeparatorAlpha = 0.45;
constexpr double kOutlineAlpha = 0.2;

// The notch is a circle round the HQ cell, pushed into the corner.
constexpr double kNotchReach = 64;
constexpr double kNotchShift = -40;
constexpr double kNotchClearance = 10;

/// `box`, with the part of its bottom left corner that lies inside `circle` replaced by the circle's arc.
ui::Path notchedOutline(const ui::Rect& box, const ui::Rect& circle) {
    const ui::Point center = circle.center();
    const double radius = circle.width / 2;
    // The bottom edge starts where the circle reaches furthest right: with a radius of 100 and a
    // centre 20 left of the box, gap is 80. The same gap shortens the left edge, which suits a
    // centre as far below the box as it is left of it.
    const double gap = radius - (box.x - center.x);
    const double angle = std::asin((box.y - center.y) / radius);

    ui::Path path;
    path.moveTo({box.x, box.maxY()})
        .lineTo({box.maxX(), box.maxY()})
        .lineTo({box.maxX(), box.y})
        .lineTo({box.x + gap, box.y});
    // asin gives NaN when the centre is further from the bottom edge than the radius. The arc is
    // then left out and the corner stays open.
    if (std::isfinite(angle))
        path.arc(center, radius, angle, std::numbers::pi / 2 - angle);
    path.moveTo({box.x, box.y + gap}).lineTo({box.x, box.maxY()});
    return path;
}

} // namespace

QLMClumpsView::QLMClumpsView(const ui::Rect& frame, const QLMConfig& config, const QLMWindowLayout& layout,
                             QLMClumpType type)
    : View(frame), mConfig(config), mLayout(layout), mDrawOutsideBorder(type == QLMClumpType::kAdvanced),
      mInset(mDrawOutsideBorder ? kDrawerInset : config.metadata().inset),
      mThemeObservation(
          sys::observe(QLMUIThemeUpdatedNotification, nullptr, [this](const void*) { setNeedsDisplay(); })) {
    for (const QLMClump* clump : config.clumpsOfType(type))
        addSubview(*mClumpViews.emplace_back(QLMClumpView::create(*clump, layout)));

    // Displaced cells straddle clumps, so they go on top of all of them, where every click reaches them.
    for (const auto& view : mClumpViews)
        for (const auto& cell : view->parameterControls())
            if (cell->parameter().displacedFrame)
                addSubview(*cell);
}

void QLMClumpsView::draw(ui::Context& context) {
    const QLMUITheme& theme = QLMUITheme::theme();
    context.fillRect(bounds(), theme.backgroundPattern);
    fillSegments(context, mInset == 0 ? mLayout.mainSeparators : mLayout.drawerSeparators,
                 theme.textColor.withAlpha(kSeparatorAlpha));
    if (mDrawOutsideBorder)
        drawOutsideBorder(context);
}

std::optional<ui::Rect> QLMClumpsView::notch() const {
    if (!mConfig.metadata().hasGenericHQMode)
        return std::nullopt;
    const QLMParameter* hq = mConfig.parameterForCodename(mConfig.metadata().genericHQParameter);
    const ui::Rect cell = hq ? entryOf(mLayout.cells, hq->pid) : ui::Rect{};
    // A cell 60 wide becomes a circle 188 wide, 64 more on each side, whose centre then moves 40
    // left and 40 down.
    return cell.inset(-kNotchReach, -kNotchReach).offset(kNotchShift, kNotchShift);
}

ui::Path QLMClumpsView::outsideBorder() const {
    ui::Rect box = bounds().inset(mInset / 2, mInset / 2).integral();
    box.height -= 1;
    const auto circle = notch();
    return circle ? notchedOutline(box, *circle) : ui::Path::rect(box);
}

void QLMClumpsView::drawOutsideBorder(ui::Context& context) const {
    const QLMUITheme& theme = QLMUITheme::theme();
    // The fill wipes the separators out of the notch and 10 beyond it. It has to come before the
    // stroke, or it would cover the arc.
    if (const auto circle = notch())
        context.fillPath(ui::Path::ellipse(circle->inset(-kNotchClearance, -kNotchClearance)),
                         theme.backgroundPattern);
    context.strokePath(outsideBorder(),
                       {.color = theme.textColor.withAlpha(kOutlineAlpha), .dashes = {4, 2}});
}

} // namespace qlm
