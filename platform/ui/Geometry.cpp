/*
 * Does the arithmetic of rectangles and affine transforms. Slicing and splitting both rest on
 * `cut`, which divides a rectangle in two without gap or overlap, and `inverted` is built from
 * `then`. Nothing is shared; `cut` alone changes the object it is called on.
 */
#include "platform/ui/Geometry.h"

#include <algorithm>
#include <cmath>

namespace qlm::ui {
namespace {

bool cutsWidth(Edge edge) {
    return edge == Edge::kLeft || edge == Edge::kRight;
}

// The lower limit is applied last, so a negative length and a negative room both give 0.
double fitted(double length, double room) {
    return std::max(0.0, std::min(length, room));
}

} // namespace

Rect Rect::inset(double dx, double dy) const {
    return {x + dx, y + dy, std::max(0.0, width - 2 * dx), std::max(0.0, height - 2 * dy)};
}

Rect Rect::integral() const {
    // The corners are rounded, not the size: x 0.6 with width 1 ends at 1.6, and so becomes 0 to
    // 2.
    const Point corner{std::floor(x), std::floor(y)};
    return {corner.x, corner.y, std::ceil(maxX()) - corner.x, std::ceil(maxY()) - corner.y};
}

Rect Rect::united(const Rect& other) const {
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    const Point corner{std::min(x, other.x), std::min(y, other.y)};
    return {corner.x, corner.y, std::max(maxX(), other.maxX()) - corner.x,
            std::max(maxY(), other.maxY()) - corner.y};
}

Rect Rect::slice(Edge edge, double thickness) const {
    return Rect(*this).cut(edge, thickness);
}

Rect Rect::cut(Edge edge, double thickness) {
    double Rect::*const start = cutsWidth(edge) ? &Rect::x : &Rect::y;
    double Rect::*const length = cutsWidth(edge) ? &Rect::width : &Rect::height;

    Rect strip = *this;
    strip.*length = fitted(thickness, this->*length);
    this->*length -= strip.*length;
    // Left and bottom are the low ends of their axes, so the rest moves up past the strip;
    // otherwise the strip moves past the rest. Cutting 30 off the top of 0 to 100 keeps 0 to 70
    // and returns 70 to 100.
    if (edge == Edge::kLeft || edge == Edge::kBottom)
        this->*start += strip.*length;
    else
        strip.*start += this->*length;
    return strip;
}

std::vector<Rect> Rect::split(Edge edge, int count) const {
    std::vector<Rect> strips;
    Rect rest = *this;
    // A width of 10 in three gives floor(10 / 3) = 3, floor(7 / 2) = 3 and the remaining 4.
    for (int left = count; left > 1; --left)
        strips.push_back(rest.cut(edge, std::floor((cutsWidth(edge) ? rest.width : rest.height) / left)));
    if (count > 0)
        strips.push_back(rest);
    return strips;
}

Rect Rect::centeredStrip(double stripHeight) const {
    const double kept = fitted(stripHeight, height);
    return {x, midY() - kept / 2, width, kept};
}

Rect Rect::centeredColumn(double columnWidth) const {
    const double kept = fitted(columnWidth, width);
    return {midX() - kept / 2, y, kept, height};
}

Rect Rect::centeredSquare() const {
    const Rect whole{std::floor(x), std::floor(y), std::floor(width), std::floor(height)};
    const double side = std::min(whole.width, whole.height);
    return {std::floor(whole.midX() - side / 2), std::floor(whole.midY() - side / 2), side, side};
}

Transform Transform::rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Transform Transform::then(const Transform& next) const {
    // This transform's offset is itself a point that `next` has to carry along.
    const Point shift = next.apply({tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            shift.x,
            shift.y};
}

Transform Transform::inverted() const {
    const double determinant = a * d - b * c;
    // A scale of 0 on one axis ends here, before the divisions by 0.
    if (determinant == 0)
        return {};
    const Transform linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // `apply` adds the offset last, so it is taken off first: with scale 2 and offset 10, 30 goes
    // to 20 and then to 10.
    return translation(-tx, -ty).then(linear);
}

} // namespace qlm::ui
