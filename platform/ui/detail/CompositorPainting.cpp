/*
 * Repaints the damaged boxes of the window's picture, and prepares the cached shapes, extents and
 * shadow that painting reads. For each box, repaint() sends paintTree() down from the root; it
 * narrows the box to a layer's treeBox and calls paintParts(), directly or through a separate
 * picture, and paintParts() returns to paintTree() for the sublayers. updateLook() has to run
 * before updateShadow(), which builds on the extent and shapes it leaves in the cache. Painting
 * itself takes layers as const and changes no cache.
 */
#include "platform/ui/detail/Compositor.h"

#include <algorithm>

#include "platform/ui/detail/LayerCache.h"

namespace qlm::ui {
namespace {

/// Points added round a layer's content, for antialiasing and for pictures moved onto the pixel grid.
constexpr double kContentMargin = 1;

bool hasBorder(const LayerState& state) {
    return state.borderWidth > 0 && state.borderColor.alpha > 0;
}

QPainterPath outlineOf(const LayerState& state) {
    return toQt(Path::roundedRect(state.bounds, state.cornerRadius));
}

// Square bounds go to paintRect(), which keeps edges on whole pixels crisp; rounded ones need a
// path.
void fillBounds(QPainter& painter, const LayerState& state, const QBrush& brush) {
    if (!(state.cornerRadius > 0))
        paintRect(painter, state.bounds, brush);
    else if (!state.bounds.isEmpty())
        painter.fillPath(outlineOf(state), brush);
}

// The shift follows toPixels, so it counts in pixels: with an origin of (100, 40), window pixel
// (110, 45) is painted at (10, 5).
QTransform shifted(const Transform& toPixels, QPoint origin) {
    return toQt(toPixels.then(Transform::translation(-origin.x(), -origin.y())));
}

} // namespace

std::vector<QRect> Compositor::repaint() {
    if (mDamage.empty())
        return {};
    QPainter painter;
    beginPainting(painter, mPicture, {});
    for (const QRect& box : mDamage) {
        // paintTree() leaves the transform of the last layer it painted, while the box is in
        // window pixels.
        painter.resetTransform();
        painter.setClipRect(box);
        // Starting from white keeps translucent layers from building up over the previous picture.
        painter.fillRect(box, Qt::white);
        paintTree(mRoot, {painter, {}}, box);
        mRepaintedPixels += static_cast<uint64_t>(box.width()) * box.height();
    }
    return std::exchange(mDamage, {});
}

void Compositor::updateLook(Layer& layer) {
    LayerCache& cache = *layer.mCache;
    const LayerState& shown = cache.shown;
    cache.shapes = layer.shapes(shown);
    // The old shadow was cast by the former look, so it goes until updateShadow() makes another.
    cache.shadow = {};

    const bool fillsBounds = layer.mPattern || shown.backgroundColor.alpha > 0 || hasBorder(shown);
    // paintBody() places the picture by layer.bounds(), which can differ from the shown bounds, so
    // both are covered.
    Rect content = cache.picture ? shown.bounds.united(layer.bounds()) : Rect{};
    for (const Shape& shape : cache.shapes)
        content = content.united(fromQt(shape.outline.controlPointRect()));
    // An empty content gets no margin, or a layer that draws nothing would still claim an area.
    if (!content.isEmpty())
        content = content.inset(-kContentMargin, -kContentMargin);
    cache.extent = content.united(fillsBounds ? shown.bounds : Rect{});
}

void Compositor::updateShadow(Layer& layer, double scale) {
    LayerCache& cache = *layer.mCache;
    const Shadow& shadow = layer.mShadow;
    const QPainterPath path = toQt(shadow.path);
    const Rect casters = cache.extent.united(fromQt(path.controlPointRect()));
    cache.shadowExtent = casters;
    if (casters.isEmpty())
        return;
    // The shadow needs room for its blur on each side: a radius of 2 reaches 6 points, so 100 by
    // 20 grows to at least 112 by 32.
    cache.shadowExtent = casters.inset(-shadowReach(shadow.radius), -shadowReach(shadow.radius)).integral();

    QImage silhouette = clearImage(pixelsFor(cache.shadowExtent.size(), scale));
    QPainter painter;
    beginPainting(painter, silhouette, pointsToPixels(cache.shadowExtent, scale));
    // Without a path of its own the shadow is cast by the layer's body and border; sublayers cast
    // nothing here.
    if (path.isEmpty()) {
        paintBody(layer, painter);
        paintBorder(layer, painter);
    } else {
        painter.fillPath(path, Qt::black);
    }
    painter.end();
    // The colour's own alpha is left out here because paintParts() multiplies it in; otherwise it
    // would count twice.
    cache.shadow = shadowOf(Image({std::move(silhouette)}, scale), shadow.color.withAlpha(1), shadow.radius);
}

void Compositor::paintTree(const Layer& layer, const Target& target, QRect area) {
    const LayerCache& cache = *layer.mCache;
    area &= cache.treeBox;
    if (area.isEmpty())
        return;
    if (needsGroup(layer))
        return paintAsGroup(layer, target, area);

    QPainter& painter = target.painter;
    if (layer.mMasksToBounds) {
        // The clip is set in the target's pixels. It may replace the current one because `area`
        // has already been narrowed on the way down; restore() brings the wider clip back for the
        // next sibling.
        painter.save();
        painter.resetTransform();
        painter.setClipRect(area.translated(-target.origin));
    }
    // This sets the opacity outright instead of multiplying. That holds because a translucent
    // layer with sublayers goes through a group, so no sublayer is painted here under an inherited
    // opacity.
    painter.setOpacity(cache.shown.opacity);
    paintParts(layer, target, area);
    painter.setOpacity(1);
    if (layer.mMasksToBounds)
        painter.restore();
}

/// Parts that overlap must fade as one, and only an upright rectangle can be clipped to directly.
bool Compositor::needsGroup(const Layer& layer) {
    const LayerCache& cache = *layer.mCache;
    const LayerState& shown = cache.shown;
    if (layer.mMasksToBounds && (shown.cornerRadius > 0 || cache.toPixels.b != 0 || cache.toPixels.c != 0))
        return true;
    // One part can fade directly. Two at half opacity would cover 75 percent where they overlap,
    // as 1 - 0.5 * 0.5 = 0.75, instead of 50.
    const auto parts = std::ranges::count(std::array{shown.shadowOpacity > 0, bool(layer.mPattern),
                                                     shown.backgroundColor.alpha > 0, bool(cache.picture),
                                                     !cache.shapes.empty(), hasBorder(shown)},
                                          true);
    return shown.opacity < 1 && (parts > 1 || !layer.mSublayers.empty());
}

void Compositor::paintAsGroup(const Layer& layer, const Target& target, QRect area) {
    const LayerCache& cache = *layer.mCache;
    // The group is only as large as `area`, so its first pixel is the window's pixel
    // area.topLeft(), which becomes the origin for everything painted into it.
    QImage group = clearImage(area.size());
    QPainter painter;
    beginPainting(painter, group, {});
    paintParts(layer, {painter, area.topLeft()}, area);
    if (layer.mMasksToBounds) {
        QPainterPath outside = shifted(cache.toPixels, area.topLeft()).map(outlineOf(cache.shown));
        // With the odd-even rule, a rectangle round both outline and group turns the outline into
        // a hole. Filling the rest with DestinationOut erases what lies outside the layer, softly
        // along the edge.
        outside.addRect(outside.controlPointRect().united(group.rect()));
        outside.setFillRule(Qt::OddEvenFill);
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(outside, Qt::black);
    }
    painter.end();

    target.painter.resetTransform();
    target.painter.setOpacity(cache.shown.opacity);
    // The group is already in pixels: an area at (120, 60) in a target with origin (100, 50) lands
    // at (20, 10).
    target.painter.drawImage(area.topLeft() - target.origin, group);
    target.painter.setOpacity(1);
}

void Compositor::paintParts(const Layer& layer, const Target& target, QRect area) {
    const LayerCache& cache = *layer.mCache;
    QPainter& painter = target.painter;
    // Sublayers may reach beyond the layer's own box, so they are visited even when the layer
    // itself is untouched.
    const bool isTouched = cache.ownBox.intersects(area);
    if (isTouched) {
        painter.setTransform(shifted(cache.toPixels, target.origin));
        if (cache.shown.shadowOpacity > 0) {
            const double opacity = painter.opacity();
            // The factors multiply: a layer at 0.5 with shadow opacity 0.4 and a colour alpha of
            // 0.5 paints its shadow at 0.1.
            painter.setOpacity(opacity * cache.shown.shadowOpacity * layer.mShadow.color.alpha);
            paintPicture(painter, cache.shadow, cache.shadowExtent);
            painter.setOpacity(opacity);
        }
        paintBody(layer, painter);
    }
    for (const Layer* sublayer : layer.mSublayers)
        paintTree(*sublayer, target, area);
    if (isTouched && hasBorder(cache.shown)) {
        // Sublayers have set transforms of their own since the body was painted, so the layer's is
        // set again for the border, which lies above them.
        painter.setTransform(shifted(cache.toPixels, target.origin));
        paintBorder(layer, painter);
    }
}

void Compositor::paintBody(const Layer& layer, QPainter& painter) {
    const LayerCache& cache = *layer.mCache;
    if (layer.mPattern)
        fillBounds(painter, cache.shown, toQt(Paint::tiled(layer.mPattern)));
    if (cache.shown.backgroundColor.alpha > 0)
        fillBounds(painter, cache.shown, toQt(cache.shown.backgroundColor));
    paintPicture(painter, cache.picture, layer.bounds());
    paintShapes(painter, cache.shapes);
}

void Compositor::paintBorder(const Layer& layer, QPainter& painter) {
    const LayerState& shown = layer.mCache->shown;
    // updateShadow() calls this without asking hasBorder() first.
    if (!hasBorder(shown) || shown.bounds.isEmpty())
        return;
    const double width = shown.borderWidth;
    QPainterPath ring = outlineOf(shown);
    // The inner corner is rounder by the width less, which keeps the ring even: radius 8 and width
    // 2 leave 6 inside.
    ring.addPath(toQt(Path::roundedRect(shown.bounds.inset(width, width), shown.cornerRadius - width)));
    ring.setFillRule(Qt::OddEvenFill);
    painter.fillPath(ring, toQt(shown.borderColor));
}

} // namespace qlm::ui
