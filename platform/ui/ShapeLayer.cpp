/*
 * Turns a path and a stroke into the layer's one shape. Path, width and dashes are kept here,
 * while colour and dash phase live in the layer's state and are merged in whenever the stroke is
 * read or drawn.
 */
#include "platform/ui/ShapeLayer.h"

#include "platform/ui/detail/Painting.h"

namespace qlm::ui {
namespace {

/// The colour and the phase of a stroke can be animated, so the layer's state holds them.
Stroke withState(Stroke stroke, const LayerState& state) {
    stroke.color = state.strokeColor;
    stroke.dashPhase = state.dashPhase;
    return stroke;
}

} // namespace

void ShapeLayer::setPath(const Path& path) {
    if (path == mPath)
        return;
    mPath = path;
    contentChanged();
}

Stroke ShapeLayer::stroke() const {
    return withState(mStroke, state());
}

void ShapeLayer::setStroke(const Stroke& stroke) {
    mStroke = stroke;
    setStrokeColor(stroke.color);
    // The copies of colour and phase in `mStroke` may go stale, as `withState` overwrites both.
    change(Property::kDashPhase, stroke.dashPhase);
    contentChanged();
}

void ShapeLayer::setStrokeColor(Color color) {
    change(Property::kStrokeColor, color);
}

void ShapeLayer::setLineWidth(double width) {
    mStroke.width = width;
    contentChanged();
}

void ShapeLayer::setDashes(std::vector<double> dashes) {
    mStroke.dashes = std::move(dashes);
    contentChanged();
}

std::vector<Shape> ShapeLayer::shapes(const LayerState& shown) const {
    // Uses the state passed in, not `state()`, so a colour or phase in mid-animation is what gets
    // drawn.
    return {strokeShape(mPath, withState(mStroke, shown))};
}

} // namespace qlm::ui
