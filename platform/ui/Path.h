#pragma once

#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace qlm::ui {

/// An outline of straight lines and cubic curves. Points that are not finite are left out.
class Path {
public:
    enum class Verb { kMove, kLine, kCurve, kClose };
    struct Element {
        Verb verb = Verb::kMove;
        Point point;
        Point control1;
        Point control2;

        bool operator==(const Element&) const = default;
    };

    [[nodiscard]] static Path line(Point from, Point to);
    [[nodiscard]] static Path rect(const Rect& rect);
    /// Runs anticlockwise from the left end of the bottom side. The radius is at most half a side.
    [[nodiscard]] static Path roundedRect(const Rect& rect, double radius);
    [[nodiscard]] static Path ellipse(const Rect& rect);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& curveTo(Point control1, Point control2, Point point);
    /// A line to the arc's start, then the arc, anticlockwise. Angles are radians from the x axis.
    Path& arc(Point center, double radius, double startAngle, double endAngle);
    Path& close();
    /// Keeps the storage, for a path that is rebuilt every frame.
    void clear() { mElements.clear(); }

    [[nodiscard]] bool isEmpty() const { return mElements.empty(); }
    [[nodiscard]] const std::vector<Element>& elements() const { return mElements; }

    bool operator==(const Path&) const = default;

private:
    std::vector<Element> mElements;
};

enum class LineCap { kButt, kRound };
enum class LineJoin { kMiter, kRound };

/// How a path is stroked.
struct Stroke {
    Color color;
    double width = 1;
    /// Lengths in points, in turn drawn and left out; an odd number of them is used twice over.
    std::vector<double> dashes;
    double dashPhase = 0;
    LineCap cap = LineCap::kButt;
    LineJoin join = LineJoin::kMiter;

    bool operator==(const Stroke&) const = default;
};

} // namespace qlm::ui
