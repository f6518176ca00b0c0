#pragma once

#include "externals/Native-UI/model/QLMParameterTypes.h"
#include "platform/ui/Context.h"

namespace qlm {

/// The thickness of rules, rails and borders, in points: one pixel at scale 2.
inline constexpr double kHairline = 0.5;

/// Fills a vertical line if the points share their x, a horizontal one otherwise.
/// It starts at `from` and grows, in length and in thickness, to the right and upwards.
void fillHairline(ui::Context& context, ui::Point from, ui::Point to, ui::Color color);

/// Draws a hairline along each chosen edge: the top and right ones just outside `rect`, the others inside.
void QLMBorderRectWithBorderSpec(ui::Context& context, const QLMBorderSpec& spec, const ui::Rect& rect,
                                 ui::Color color);

} // namespace qlm
