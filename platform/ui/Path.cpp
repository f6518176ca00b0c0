/*
 * Builds an outline as a flat list of moves, lines, curves and closes, where each call adds to the
 * end and returns the path for chaining. The ready-made shapes go through the same calls, and
 * every round part is turned into cubics by one helper. Points are checked as they are added, so
 * the stored elements hold finite coordinates alone.
 */
#include "platform/ui/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qlm::ui {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kFullTurn = 2 * std::numbers::pi;

bool isFinite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// Appends an arc of the unit circle as seen through `place`, one cubic to a quarter turn at most.
void appendArc(Path& path, const Transform& place, double start, double sweep) {
    // A half turn gives two pieces, and a sweep of zero still gives one, so the division below is
    // sound.
    const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / kQuarterTurn)));
    const double step = sweep / pieces;
    // The distance of the control points along the tangents that keeps a cubic close to the
    // circle: about 0.552 for a quarter turn.
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    path.lineTo(Transform::rotation(start).then(place).apply({1, 0}));
    for (int i = 0; i < pieces; ++i) {
        const Transform from = Transform::rotation(start + i * step).then(place);
        const Transform to = Transform::rotation(start + (i + 1) * step).then(place);
        path.curveTo(from.apply({1, handle}), to.apply({1, -handle}), to.apply({1, 0}));
    }
}

} // namespace

Path Path::line(Point from, Point to) {
    return Path().moveTo(from).lineTo(to);
}

Path Path::rect(const Rect& rect) {
    return line(rect.origin(), {rect.maxX(), rect.minY()})
        .lineTo({rect.maxX(), rect.maxY()})
        .lineTo({rect.minX(), rect.maxY()})
        .close();
}

Path Path::roundedRect(const Rect& rect, double radius) {
    // A radius of 3 in a rectangle of 10 by 4 becomes 2. Zero, negative and NaN radii fail the
    // next test and leave square corners.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    if (!(radius > 0))
        return Path::rect(rect);
    const Rect centers = rect.inset(radius, radius);
    // The straight sides come from the line that each arc draws to its own start. The last arc
    // ends where the move began.
    return Path()
        .moveTo({centers.minX(), rect.minY()})
        .arc({centers.maxX(), centers.minY()}, radius, -kQuarterTurn, 0)
        .arc({centers.maxX(), centers.maxY()}, radius, 0, kQuarterTurn)
        .arc({centers.minX(), centers.maxY()}, radius, kQuarterTurn, 2 * kQuarterTurn)
        .arc(centers.origin(), radius, -2 * kQuarterTurn, -kQuarterTurn)
        .close();
}

Path Path::ellipse(const Rect& rect) {
    Path path;
    appendArc(path, {rect.width / 2, 0, 0, rect.height / 2, rect.midX(), rect.midY()}, 0, kFullTurn);
    return path.close();
}

Path& Path::moveTo(Point point) {
    if (isFinite(point))
        mElements.push_back({Verb::kMove, point});
    return *this;
}

Path& Path::lineTo(Point point) {
    // The first point of an empty path becomes a move, so that a path starts with one whichever
    // call comes first.
    if (isFinite(point))
        mElements.push_back({isEmpty() ? Verb::kMove : Verb::kLine, point});
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point point) {
    if (isFinite(control1) && isFinite(control2) && isFinite(point))
        mElements.push_back({isEmpty() ? Verb::kMove : Verb::kCurve, point, control1, control2});
    return *this;
}

Path& Path::arc(Point center, double radius, double startAngle, double endAngle) {
    double sweep = endAngle - startAngle;
    if (!std::isfinite(sweep))
        return *this;
    // A negative sweep is taken the other way round: from π/2 to 0 is -π/2, drawn as 3π/2.
    // Anything above a full turn is cut to one.
    sweep = sweep < 0 ? kFullTurn + std::fmod(sweep, kFullTurn) : std::min(sweep, kFullTurn);
    appendArc(*this, {radius, 0, 0, radius, center.x, center.y}, startAngle, sweep);
    return *this;
}

Path& Path::close() {
    if (!isEmpty())
        mElements.push_back({Verb::kClose});
    return *this;
}

} // namespace qlm::ui
