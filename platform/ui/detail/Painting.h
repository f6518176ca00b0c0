#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <vector>

#include "platform/ui/Paint.h"
#include "platform/ui/Path.h"
#include "platform/ui/Text.h"

// Where the layer's drawing types meet Qt's. Painters here work in points with y upwards.

namespace qlm::ui {

struct Image::Pixels {
    /// Premultiplied or opaque, top row first.
    QImage image;
};

/// An outline filled with one colour. Text and strokes are both drawn as these, unhinted, so they
/// keep their true weight at any scale and angle.
struct Shape {
    QPainterPath outline;
    Color color;
};

[[nodiscard]] QColor toQt(Color color);
[[nodiscard]] QBrush toQt(const Paint& paint);
[[nodiscard]] QPainterPath toQt(const Path& path);
[[nodiscard]] inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
[[nodiscard]] inline QTransform toQt(const Transform& t) {
    return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}
[[nodiscard]] inline Rect fromQt(const QRectF& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

/// The one place where y is flipped and points become pixels: `area` fills a picture from its top left.
[[nodiscard]] Transform pointsToPixels(const Rect& area, double pixelsPerPoint);
[[nodiscard]] QSize pixelsFor(Size size, double pixelsPerPoint);
[[nodiscard]] QImage clearImage(QSize size);
/// Begins antialiased painting on `image`.
void beginPainting(QPainter& painter, QImage& image, const Transform& toPixels);

[[nodiscard]] Shape strokeShape(const Path& path, const Stroke& stroke);
/// The line hanging from the top of `rect`.
[[nodiscard]] std::vector<Shape> textShapes(const Text& text, const Rect& rect, Alignment alignment);

void paintRect(QPainter& painter, const Rect& rect, const QBrush& brush);
void paintShapes(QPainter& painter, const std::vector<Shape>& shapes);
void paintImage(QPainter& painter, const QImage& image, const Rect& rect);
/// At its own size, from the top left of `area`.
void paintPicture(QPainter& painter, const Image& picture, const Rect& area);

/// The alpha of `caster` in `color`, under a Gaussian blur of `sigma` points.
[[nodiscard]] Image shadowOf(const Image& caster, Color color, double sigma);
/// How far such a blur spreads, in whole points.
[[nodiscard]] double shadowReach(double sigma);

} // namespace qlm::ui
