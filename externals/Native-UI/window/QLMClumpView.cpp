/*
 * Builds the cells of one clump, joins pairs of them with range bars, and draws the labels and
 * lines around them. `create` constructs the view and then fills it, taking each frame from the
 * shared layout by the parameter's pid. Cells and range bars are kept in separate lists, so that
 * dimming reaches both while the range labels are drawn for cells alone. Drawing reads the theme
 * afresh each time, so a theme change needs no more than a redraw.
 */
#include "externals/Native-UI/window/QLMClumpView.h"

#include "externals/Native-UI/controls/QLMGraphics.h"
#include "externals/Native-UI/controls/QLMUITheme.h"
#include "externals/Native-UI/model/QLMImages.h"
#include "externals/Native-UI/window/QLMRangeControl.h"
#include "platform/system/Notifications.h"
#include "platform/ui/Context.h"

namespace qlm {
namespace {

constexpr double kDimmedAlpha = 0.5;
constexpr double kInteriorBorderAlpha = 0.2;
constexpr double kRangeLabelOpacity = 0.8;
constexpr double kRangeBarHeight = 14;

} // namespace

void fillSegments(ui::Context& context, std::span<const QLMSegment> segments, ui::Color color) {
    for (const auto& [x0, y0, x1, y1] : segments)
        fillHairline(context, {x0, y0}, {x1, y1}, color);
}

// The cells are added after construction because `addCells` calls the virtual `frameForParameter`,
// and a call from the constructor would not reach an override.
std::unique_ptr<QLMClumpView> QLMClumpView::create(const QLMClump& clump, const QLMWindowLayout& layout) {
    auto view = std::make_unique<QLMClumpView>(entryOf(layout.clumps, clump.cid).frame, clump, layout);
    view->addCells();
    return view;
}

QLMClumpView::QLMClumpView(const ui::Rect& frame, const QLMClump& clump, const QLMWindowLayout& layout)
    : View(frame), mClump(clump), mLayout(layout),
      mThemeObservation(
          sys::observe(QLMUIThemeUpdatedNotification, nullptr, [this](const void*) { setNeedsDisplay(); })) {}

void QLMClumpView::addCells() {
    for (const QLMParameter& parameter : mClump.parameters) {
        if (parameter.hidden)
            continue;
        // The reference is to the control itself, not to its slot in the vector, so it stays good
        // as `mCells` grows. Hidden parameters get no entry, so an index here need not match one
        // in `mClump.parameters`.
        auto& cell =
            *mCells.emplace_back(QLMParameterControl::create(frameForParameter(parameter), {}, parameter));
        cell.setClumpView(this);
        if (!parameter.displacedFrame)
            addSubview(cell);
    }
}

ui::Rect QLMClumpView::frameForParameter(const QLMParameter& parameter) const {
    return entryOf(mLayout.cells, parameter.pid);
}

// Makes two controls of the same frame from the high end's parameter: an interactive one above the
// cells and a passive one below them. The cells are told of the interactive one alone, which is
// updated only after both of its ends are set.
void QLMClumpView::joinIntoRange(QLMParameterControl& low, QLMParameterControl& high,
                                 QLMParameterControlDelegate* delegate) {
    const ui::Rect strip = low.frame().united(high.frame()).centeredStrip(kRangeBarHeight).offset(0, 2);
    for (const bool interactive : {true, false}) {
        auto range = QLMRangeControl::create(strip, {}, high.parameter());
        range->setInteractive(interactive);
        range->setDelegate(delegate);
        range->setLow(&low);
        range->setHigh(&high);
        if (interactive) {
            low.setRange(range.get());
            high.setRange(range.get());
            addSubview(*range);
            range->updateRangeAnimated(false);
        } else {
            addSubviewBelow(*range);
        }
        mRangeCells.push_back(std::move(range));
    }
}

// The cells are told one by one as well as fading the view, because a displaced cell is no subview
// of this one and its alpha would not reach it.
void QLMClumpView::setDimmed(bool dimmed, int priority) {
    mDimmed = dimmed;
    for (const auto* cells : {&mCells, &mRangeCells})
        for (const auto& cell : *cells)
            cell->setDimmed(dimmed, priority, "Clump");
    animateAlpha(dimmed ? kDimmedAlpha : 1);
}

void QLMClumpView::draw(ui::Context& context) {
    const QLMUITheme& theme = QLMUITheme::theme();
    const QLMClumpLayout& layout = entryOf(mLayout.clumps, mClump.cid);

    DrawLabelImage(context, QLMImageFromBase64String(mClump.label), layout.label, theme.invertLabels);
    QLMBorderRectWithBorderSpec(context, mClump.labelBorder, layout.label, theme.interiorBorderColor);
    // The rectangle is looked up by `tag[0]` alone, so tags that begin alike share one.
    for (const auto& [tag, base64] : mClump.taggedLabels)
        DrawLabelImage(context, QLMImageFromBase64String(base64), entryOf(layout.taggedLabels, tag[0]),
                       theme.invertLabels);
    if (mClump.showInteriorBorders)
        fillSegments(context, layout.interiorBorders, theme.textColor.withAlpha(kInteriorBorderAlpha));
    drawRangeLabels(context);
}

void QLMClumpView::drawRangeLabels(ui::Context& context) const {
    for (const auto& cell : mCells) {
        // The layout gives the label's y relative to its cell: 5 in a cell at 40 is drawn at 45.
        // Its x is used as it stands.
        const ui::Rect rect = entryOf(mLayout.rangeLabels, cell->parameter().pid).offset(0, cell->frame().y);
        if (rect.isEmpty())
            continue;
        const ui::Image label = QLMImageFromBase64String(cell->parameter().label);
        context.drawImage(label, SituatedRectInsideRectForImage(label, rect), kRangeLabelOpacity);
    }
}

} // namespace qlm
