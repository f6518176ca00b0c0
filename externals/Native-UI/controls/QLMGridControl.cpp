/*
 * Shows a list of choices as a square grid of glyphs, with a ring round the current one and its
 * name below. `build` works out the places once; drawing, hit testing and the ring then share
 * them, with the position in the list as the control's value. A press or drag looks up the cell
 * under the pointer, sets the value, which moves the ring and changes the name, and then reports
 * the change.
 */
#include "externals/Native-UI/controls/QLMGridControl.h"

#include <algorithm>
#include <cmath>

#include "externals/Native-UI/controls/QLMGraphics.h"
#include "externals/Native-UI/controls/QLMUITheme.h"
#include "platform/system/Numbers.h"

namespace qlm {

namespace {

constexpr double kMargin = 4;
constexpr ui::Color kRuleColor = ui::Color::gray(0.8);

constexpr double kDotInset = 4;
constexpr double kDotAlpha = 0.1;
constexpr ui::Color kEmptyPlaceColor = ui::Color::gray(0.9);
constexpr ui::Color kGlyphColor = ui::Color::gray(0.2);

constexpr double kRingWidth = 8;
constexpr double kRingAlpha = 0.2;
constexpr double kRingSeconds = 0.1;

constexpr double kNameHeight = 24;
constexpr double kNameDrop = 6;
constexpr double kNameFontSize = 10;
constexpr double kNameIconSize = 13;
constexpr ui::Color kNameColor = ui::Color::gray(0.3);

void drawCell(ui::Context& context, const QLMGridCell& cell, const ui::Rect& place) {
    context.fillPath(ui::Path::ellipse(place.inset(kDotInset, kDotInset)), cell.color.withAlpha(kDotAlpha));
    const ui::Text glyph(cell.vector, QLMUITheme::theme().iconFont, kGlyphColor);
    // The line is centred even where it is taller than the cell.
    context.drawText(glyph, place.offset(0, std::round((glyph.size().height - place.height) / 2)));
}

void drawEmptyPlace(ui::Context& context, const ui::Rect& place) {
    ui::Stroke outline;
    outline.color = kEmptyPlaceColor;
    context.strokePath(ui::Path::ellipse(place.inset(kDotInset, kDotInset)), outline);
}

} // namespace

void QLMGridControl::build() {
    ui::Rect area = bounds().inset(kMargin, kMargin);
    // `cut` takes the strip for the name off `area`, so the square below is fitted to what
    // remains.
    mStrValue.setFrame(area.cut(ui::Edge::kBottom, kNameHeight).offset(0, -kNameDrop));
    mGrid = area.centeredSquare();
    // Eight names have a root of about 2.83, which rounds to 3 and gives nine places.
    mSquare = static_cast<int>(std::lround(std::sqrt(parameter().stringValues.size())));
    mSquares = places();
    // Places without a cell are dropped here, so they cannot be hit or ringed, and an index within
    // `mSquares` is also valid in `flatHierarchy`.
    mSquares.resize(std::min(mSquares.size(), parameter().flatHierarchy.size()));

    mBg.setFrame(bounds());
    mBg.setDrawer([this](ui::Context& context) {
        drawRules(context);
        drawCells(context);
    });
    mCurrent.setBorderWidth(kRingWidth);
    mCurrent.setBorderColor(parameter().color.withAlpha(kRingAlpha));

    layer().addSublayer(mBg);
    layer().addSublayer(mCurrent);
    layer().addSublayer(highlight());
    layer().addSublayer(mStrValue);
}

// Runs from left to right and from the top row down, so in a grid four wide index 5 is the second
// place of the second row.
std::vector<ui::Rect> QLMGridControl::places() const {
    std::vector<ui::Rect> all;
    for (const ui::Rect& row : mGrid.split(ui::Edge::kTop, mSquare))
        std::ranges::copy(row.split(ui::Edge::kLeft, mSquare), std::back_inserter(all));
    return all;
}

void QLMGridControl::drawRules(ui::Context& context) const {
    const std::vector<ui::Rect> rows = mGrid.split(ui::Edge::kTop, mSquare);
    const std::vector<ui::Rect> columns = mGrid.split(ui::Edge::kLeft, mSquare);
    // Stops one short, as rules run between cells and not along the far edge: four rows get three.
    // One index serves both directions because the grid is square.
    for (size_t index = 0; index + 1 < rows.size(); ++index) {
        const double y = rows[index].minY();
        const double x = columns[index].maxX() - 1;
        fillHairline(context, {mGrid.minX(), y}, {mGrid.maxX(), y}, kRuleColor);
        fillHairline(context, {x, mGrid.minY()}, {x, mGrid.maxY()}, kRuleColor);
    }
}

void QLMGridControl::drawCells(ui::Context& context) const {
    // The full set is computed again because `mSquares` lacks the empty places, which still get an
    // outline.
    const std::vector<ui::Rect> all = places();
    for (size_t index = 0; index < all.size(); ++index) {
        if (index < mSquares.size())
            drawCell(context, parameter().flatHierarchy[index], all[index]);
        else
            drawEmptyPlace(context, all[index]);
    }
}

void QLMGridControl::setFloatValue(float value) {
    QLMFloatControl::setFloatValue(value);
    // A negative index wraps round to one beyond any list.
    const auto index = static_cast<size_t>(sys::truncated(value));
    // An index beyond the cells leaves the ring where it was. The name is checked separately,
    // against its own list, and goes blank if there is none.
    if (index < mSquares.size())
        moveRingTo(mSquares[index]);

    const std::vector<std::string>& names = parameter().stringValues;
    const std::string name = index < names.size() ? names[index] : "";
    const ui::Font font = QLMUITheme::theme().appropriateFontForValue(name, kNameFontSize, kNameIconSize);
    mStrValue.setText({name, font, kNameColor});
}

void QLMGridControl::moveRingTo(const ui::Rect& cell) {
    // Lives to the end of the function, so the changes to both rings fall within it.
    const ui::Transaction glide(kRingSeconds);
    mCurrent.setFrame(cell);
    // The cells are square, so half the width makes a circle.
    mCurrent.setCornerRadius(cell.width / 2);
    highlight().updateWithFrame(cell, cell.width / 2);
}

float QLMGridControl::indexValueForEvent(const QLMEvent& event) const {
    const auto cell =
        std::ranges::find_if(mSquares, [&](const ui::Rect& r) { return r.contains(event.point); });
    // Outside the cells the current index is kept, so a drag that strays off the grid does not
    // lose the selection.
    return cell != mSquares.end() ? static_cast<float>(cell - mSquares.begin()) : std::trunc(floatValue());
}

void QLMGridControl::handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities /*granularities*/) {
    setFloatValue(indexValueForEvent(event));
    // Reports even if the same cell was hit again, so a drag within one cell runs the action
    // repeatedly.
    reportInterfaceInitiatedValueChange();
}

void QLMGridControl::handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities granularities) {
    handleMouseDownWithEvent(event, granularities);
}

// Returns a difference, not a target. Down is positive here, unlike in the base, because indices
// grow from the top row down.
float QLMGridControl::incrementedValueForArrow(ui::Key arrow, QLMGranularityType granularity) const {
    const auto row = static_cast<float>(mSquare);
    if (arrow == ui::Key::kDown)
        return std::min(parameter().maxValue, floatValue() + row) - floatValue();
    if (arrow == ui::Key::kUp)
        return std::max(0.0F, floatValue() - row) - floatValue();
    return QLMFloatControl::incrementedValueForArrow(arrow, granularity);
}

} // namespace qlm
