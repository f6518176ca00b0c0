/*
 * Works out the geometry of a slider's track on construction and afterwards only paints it. The
 * constructor lays out the rail, then the cue symbols unless they are hidden, then the three kinds
 * of tick marks, asking the slider for each position along the way. The cue rectangles are
 * collected in the same order: symbols, major ticks, minor ticks. Drawing uses the stored lines
 * and boxes without going back to the slider, so a change in its size or its parameter needs a new
 * track.
 */
#include "externals/Native-UI/controls/QLMSliderTrack.h"

#include <array>
#include <cmath>

#include "externals/Native-UI/controls/QLMGraphics.h"
#include "externals/Native-UI/controls/QLMUITheme.h"
#include "externals/Native-UI/controls/QLMVerticalSlider.h"

namespace qlm {
namespace {

constexpr double kCapInset = 8;

constexpr std::string_view kBlankSymbol = "_";
constexpr double kSymbolSide = 28;
constexpr double kSymbolFontSize = 14;
constexpr double kSymbolStrokePercent = 1;
constexpr double kSymbolReach = 6;

constexpr double kTickReach = 16;
constexpr double kDisplayTickAlpha = 0.6;

/// A tick mark, measured across the slider from its middle.
struct TickShape {
    double length;
    double startIfHorizontal;
    double startIfVertical;
};
/// Major ticks cross the rail; minor and display ticks keep to one side each.
constexpr std::array<TickShape, 3> kTickShapes{{{10, -5, -5.5}, {5, -5, -5}, {3, 2.5, 2}}};

/// The box of the first or the last symbol, centred on that end of the rail.
ui::Rect endBox(const ui::Rect& rail, bool horizontal, bool first) {
    // For a rail from x = 20 to x = 220, the first box is cut at 20 to 48 and moved back by 14 to
    // 6 to 34, which puts its middle on 20.
    const double shift = (first ? -kSymbolSide : kSymbolSide) / 2;
    if (horizontal)
        return rail.slice(first ? ui::Edge::kLeft : ui::Edge::kRight, kSymbolSide).offset(shift, 0);
    return rail.slice(first ? ui::Edge::kBottom : ui::Edge::kTop, kSymbolSide).offset(0, shift);
}

/// The box of a symbol in between: no larger than its share of the rail, and centred on `position`.
ui::Rect middleBox(const ui::Rect& slot, bool horizontal, double position) {
    // Rounding comes before the move, so the middle of the box ends up exactly on `position` along
    // the rail.
    const ui::Rect box = slot.centeredStrip(kSymbolSide).centeredColumn(kSymbolSide).integral();
    return horizontal ? box.offset(position - box.midX(), 0) : box.offset(0, position - box.midY());
}

} // namespace

QLMSliderTrack::QLMSliderTrack(const QLMVerticalSlider& slider) {
    const QLMParameter& parameter = slider.parameter();
    layOutRail(slider.trackRail(), parameter.horizontal);
    if (parameter.cueSymbolDisplay != QLMCueSymbolDisplay::kHidden)
        layOutCueSymbols(slider);
    layOutTickmarks(slider, parameter.tickmarks, TickType::kMajor);
    layOutTickmarks(slider, parameter.minorTickmarks, TickType::kMinor);
    layOutTickmarks(slider, parameter.displayTickmarks, TickType::kDisplay);
}

// Spreads the indices evenly from 0 to 1: of five, index 1 gives 0.25 and index 4 gives 1. A lone
// index gives 0, which avoids dividing by zero.
float QLMSliderTrack::percentageOfIndex(size_t index, size_t count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

// The rail is one long line with a cap across each end. The caps are what remains of the rail's
// thickness after 8 points are taken from both sides, so a thickness of 26 gives caps of 10.
void QLMSliderTrack::layOutRail(const ui::Rect& rail, bool horizontal) {
    if (horizontal) {
        const ui::Rect r = rail.inset(0, kCapInset);
        mRail = {{{r.minX(), r.minY()}, {r.minX(), r.maxY()}},
                 {{r.maxX(), r.minY()}, {r.maxX(), r.maxY()}},
                 {{r.minX(), r.midY()}, {r.maxX(), r.midY()}}};
    } else {
        ui::Rect r = rail.inset(kCapInset, 0);
        r.width += 1;
        mRail = {{{r.midX() - kHairline, r.minY()}, {r.midX() - kHairline, r.maxY()}},
                 {{r.minX(), r.minY()}, {r.maxX(), r.minY()}},
                 {{r.minX(), r.maxY()}, {r.maxX(), r.maxY()}}};
    }
}

void QLMSliderTrack::layOutCueSymbols(const QLMVerticalSlider& slider) {
    const QLMParameter& parameter = slider.parameter();
    const bool horizontal = parameter.horizontal;
    const size_t count = parameter.cueSymbols.size();
    const ui::Rect rail = slider.trackRail();
    // The split starts at the left or the bottom, the same end where `endBox` puts the first
    // symbol, so slot `i` belongs to symbol `i`.
    const auto slots = rail.split(horizontal ? ui::Edge::kLeft : ui::Edge::kBottom, static_cast<int>(count));

    for (size_t i = 0; i < count; ++i) {
        // Symbols beyond the end of the value list go by their index among all the symbols: with
        // five symbols and three values, the fourth is at 0.75. Its stored value of 0 means
        // nothing, and `indexed` says so to whoever reads the rectangle.
        const bool indexed = i >= parameter.cueSymbolValues.size();
        const float value = indexed ? 0 : parameter.cueSymbolValues[i];
        const double position =
            indexed ? std::round(slider.positionValueFromPercentage(percentageOfIndex(i, count)))
                    : slider.positionValueFromFloatValue(value);
        // The first and last symbols stay at the ends of the rail whatever their values are; only
        // those in between follow `position`. A lone symbol counts as the first.
        const ui::Rect box = i == 0 || i == count - 1 ? endBox(rail, horizontal, i == 0)
                                                      : middleBox(slots[i], horizontal, position);
        // A blank symbol is not drawn but still gets a cue rectangle.
        if (parameter.cueSymbols[i] != kBlankSymbol)
            mSymbols.push_back({parameter.cueSymbols[i], box});
        mCueRects.push_back({box.inset(-kSymbolReach, 0), value, indexed});
    }
}

void QLMSliderTrack::layOutTickmarks(const QLMVerticalSlider& slider, const std::vector<float>& values,
                                     TickType type) {
    // The enumerator's number picks the row, so `TickType` has to keep the table's order. In a
    // horizontal slider a major tick runs from -5 to 5 about the middle, a minor one from -5 to 0
    // and a display one from 2.5 to 5.5.
    const TickShape& shape = kTickShapes[static_cast<size_t>(type)];
    const ui::Point middle = slider.bounds().center();
    auto& lines = type == TickType::kDisplay ? mDisplayTicks : mTicks;

    for (const float value : values) {
        const double position = slider.positionValueFromFloatValue(value);
        ui::Rect mark;
        if (slider.parameter().horizontal) {
            mark = {position, middle.y + shape.startIfHorizontal, 1, shape.length};
            lines.push_back({{position, mark.minY()}, {position, mark.maxY()}});
        } else {
            mark = {middle.x + shape.startIfVertical, position - 1, shape.length, 1};
            lines.push_back({{mark.minX(), position}, {mark.maxX(), position}});
        }
        // Display ticks are only drawn. The others get a rectangle 16 points larger on each side:
        // a horizontal slider's major tick, 1 by 10, gives 33 by 42.
        if (type != TickType::kDisplay)
            mCueRects.push_back({mark.inset(-kTickReach, -kTickReach), value});
    }
}

void QLMSliderTrack::draw(ui::Context& context) const {
    const QLMUITheme& theme = QLMUITheme::theme();
    const auto drawLines = [&](const std::vector<Line>& lines, ui::Color color) {
        for (const Line& line : lines)
            fillHairline(context, line.from, line.to, color);
    };

    drawLines(mRail, theme.symbolColor);
    for (const Symbol& symbol : mSymbols) {
        const ui::Text text(symbol.text, theme.iconFontOfSize(kSymbolFontSize), theme.symbolColor,
                            kSymbolStrokePercent);
        // The rail is already drawn, and clearing the box keeps it from showing through the
        // symbol. The ticks come after the symbols so that this does not erase them.
        context.clearRect(symbol.box);
        context.drawText(text, symbol.box.centeredStrip(text.size().height));
    }
    drawLines(mTicks, theme.symbolColor);
    drawLines(mDisplayTicks, theme.symbolColor.withAlpha(kDisplayTickAlpha));
}

} // namespace qlm
