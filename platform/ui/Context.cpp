/*
 * Draws through a QPainter onto an image that the first drawing call creates and finish() moves
 * out, which leaves the context as if nothing had been drawn. The painter is shared by successive
 * calls, so those that change its opacity or composition mode set it back afterwards.
 */
#include "platform/ui/Context.h"

#include <cmath>

#include "platform/ui/detail/Painting.h"

namespace qlm::ui {

struct Context::Canvas {
    QImage image;
    // Declared after the image, so that it is destroyed first; a painter must not outlive what it
    // paints on.
    QPainter painter;
};

Context::Context(const Rect& bounds, double pixelsPerPoint)
    : mBounds(bounds), mPixelsPerPoint(pixelsPerPoint) {}

Context::~Context() = default;

/// Made on first use, so that a view that draws nothing keeps no picture.
Context::Canvas& Context::canvas() {
    if (!mCanvas) {
        mCanvas = std::make_unique<Canvas>();
        mCanvas->image = clearImage(pixelsFor(mBounds.size(), mPixelsPerPoint));
        beginPainting(mCanvas->painter, mCanvas->image, pointsToPixels(mBounds, mPixelsPerPoint));
    }
    return *mCanvas;
}

void Context::fillRect(const Rect& rect, const Paint& paint) {
    // An invisible fill returns before canvas() is called and so creates no picture.
    if (paint.pattern || paint.color.alpha > 0)
        paintRect(canvas().painter, rect, toQt(paint));
}

void Context::fillPath(const Path& path, const Paint& paint) {
    canvas().painter.fillPath(toQt(path), toQt(paint));
}

void Context::strokePath(const Path& path, const Stroke& stroke) {
    paintShapes(canvas().painter, {strokeShape(path, stroke)});
}

void Context::clearRect(const Rect& rect) {
    if (!mCanvas)
        return;
    QPainter& painter = mCanvas->painter;
    // This mode takes away what is there in proportion to the source's alpha, so opaque black
    // erases completely.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    paintRect(painter, rect, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Context::drawImage(const Image& image, const Rect& rect, double opacity) {
    if (!image || rect.isEmpty())
        return;
    // Scaling beforehand averages every source pixel; the painter would sample only four.
    const QImage scaled = image.pixels()->image.scaled(pixelsFor(rect.size(), mPixelsPerPoint),
                                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter& painter = canvas().painter;
    painter.setOpacity(opacity);
    paintImage(painter, scaled, rect);
    painter.setOpacity(1);
}

void Context::drawText(const Text& text, const Rect& rect, Alignment alignment) {
    // Moves the top edge to a whole pixel: at 2 pixels per point, 10.3 becomes 21 / 2 = 10.5.
    const double topOnGrid = std::round(rect.maxY() * mPixelsPerPoint) / mPixelsPerPoint;
    paintShapes(canvas().painter, textShapes(text, rect.offset(0, topOnGrid - rect.maxY()), alignment));
}

void Context::drawWithShadow(Color color, double blur, const std::function<void(Context&)>& draw) {
    const double sigma = blur / 2;
    // What lies just outside the bounds still casts its shadow into them.
    const Rect area = mBounds.inset(-shadowReach(sigma), -shadowReach(sigma));
    Context caster(area, mPixelsPerPoint);
    draw(caster);
    const Image drawn = caster.finish();
    // The shadow goes first, so that the drawing lies over it; both pictures cover the same
    // enlarged area and therefore line up.
    paintPicture(canvas().painter, shadowOf(drawn, color, sigma), area);
    paintPicture(canvas().painter, drawn, area);
}

Image Context::finish() {
    const std::unique_ptr<Canvas> finished = std::move(mCanvas);
    if (!finished)
        return {};
    // The painter has to let go of the image before it is moved out.
    finished->painter.end();
    return Image({std::move(finished->image)}, mPixelsPerPoint);
}

} // namespace qlm::ui
