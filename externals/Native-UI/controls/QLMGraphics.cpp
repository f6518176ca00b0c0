/*
 * Draws thin lines as filled rectangles rather than strokes, so their position and thickness
 * follow directly from the coordinates.
 */
#include "externals/Native-UI/controls/QLMGraphics.h"

#include <array>
#include <cmath>

namespace qlm {

void fillHairline(ui::Context& context, ui::Point from, ui::Point to, ui::Color color) {
    // The length ignores direction, so `from` has to be the lower or left end.
    const ui::Size size = from.x == to.x ? ui::Size{kHairline, std::abs(to.y - from.y)}
                                         : ui::Size{std::abs(to.x - from.x), kHairline};
    context.fillRect(ui::Rect::at(from, size), color);
}

void QLMBorderRectWithBorderSpec(ui::Context& context, const QLMBorderSpec& spec, const ui::Rect& rect,
                                 ui::Color color) {
    // The order matches the indices of the spec: top, right, bottom, left, with y growing upwards.
    const std::array<ui::Rect, 4> edges{{
        {rect.minX(), rect.maxY(), rect.width, kHairline},
        {rect.maxX(), rect.minY(), kHairline, rect.height},
        {rect.minX(), rect.minY(), rect.width, kHairline},
        {rect.minX(), rect.minY(), kHairline, rect.height},
    }};
    for (size_t i = 0; i < edges.size(); ++i)
        if (spec[i])
            context.fillRect(edges[i], color);
}

} // namespace qlm
