#pragma once

#include <vector>

// Lengths are points. The origin is at the bottom left and y grows upwards.

namespace qlm::ui {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

enum class Edge { kLeft, kBottom, kRight, kTop };

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static constexpr Rect at(Point origin, Size size) {
        return {origin.x, origin.y, size.width, size.height};
    }

    [[nodiscard]] constexpr double minX() const { return x; }
    [[nodiscard]] constexpr double midX() const { return x + width / 2; }
    [[nodiscard]] constexpr double maxX() const { return x + width; }
    [[nodiscard]] constexpr double minY() const { return y; }
    [[nodiscard]] constexpr double midY() const { return y + height / 2; }
    [[nodiscard]] constexpr double maxY() const { return y + height; }
    [[nodiscard]] constexpr Point origin() const { return {x, y}; }
    [[nodiscard]] constexpr Point center() const { return {midX(), midY()}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and bottom edges are inside, the right and top edges outside.
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x < maxX() && p.y >= y && p.y < maxY();
    }

    [[nodiscard]] constexpr Rect offset(double dx, double dy) const {
        return {x + dx, y + dy, width, height};
    }
    /// Moves each side inwards, or outwards for a negative amount. A size never falls below 0.
    [[nodiscard]] Rect inset(double dx, double dy) const;
    /// Rounded outwards to whole points.
    [[nodiscard]] Rect integral() const;
    /// The smallest rectangle that holds both. An empty one counts for nothing.
    [[nodiscard]] Rect united(const Rect& other) const;

    /// The strip along `edge`, as thick as asked or as there is room for.
    [[nodiscard]] Rect slice(Edge edge, double thickness) const;
    /// Returns that strip and keeps the rest.
    Rect cut(Edge edge, double thickness);
    /// `count` strips, the first at `edge`. Each takes floor(rest / strips left); the last takes the rest.
    [[nodiscard]] std::vector<Rect> split(Edge edge, int count) const;

    /// The full width and at most `stripHeight`, centred vertically.
    [[nodiscard]] Rect centeredStrip(double stripHeight) const;
    /// The full height and at most `columnWidth`, centred horizontally.
    [[nodiscard]] Rect centeredColumn(double columnWidth) const;
    /// The largest centred square, with its side and origin rounded down to whole points.
    [[nodiscard]] Rect centeredSquare() const;

    bool operator==(const Rect&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static constexpr Transform translation(double dx, double dy) {
        return {1, 0, 0, 1, dx, dy};
    }
    [[nodiscard]] static constexpr Transform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Anticlockwise.
    [[nodiscard]] static Transform rotation(double radians);

    /// This transform followed by `next`.
    [[nodiscard]] Transform then(const Transform& next) const;
    /// The identity if there is no inverse.
    [[nodiscard]] Transform inverted() const;
    [[nodiscard]] constexpr Point apply(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    bool operator==(const Transform&) const = default;
};

} // namespace qlm::ui
