/*
 * Converts the layer's colours, paths, strokes and text into Qt's and paints them, along with
 * images and blurred shadows. Strokes and text both end as filled shapes, so paintShapes() can
 * draw either. Painters are expected to carry a transform from points with y upwards to pixels;
 * paintRect() and paintImage() read it back to find out whether they sit on the pixel grid.
 * Shadows are computed on the pixels directly, by blurring an image's alpha and colouring the
 * result.
 */
#include "platform/ui/detail/Painting.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/ui/detail/Typeface.h"

namespace qlm::ui {
namespace {

// Shared by gaussian() and shadowReach(), so that the blur and the room left for it agree.
constexpr double kSigmasInReach = 3;
/// In pixels: what is this close to the grid is on it.
constexpr double kGridTolerance = 1e-4;
constexpr double kCurveTolerance = 0.05;
constexpr int kLargestSide = 8192;

QPointF toQt(Point point) {
    return {point.x, point.y};
}

bool isWhole(double pixels) {
    return std::abs(pixels - std::round(pixels)) < kGridTolerance;
}

// The comparison is also false for NaN, which therefore becomes 0.
float unit(double value) {
    return value > 0 ? static_cast<float>(std::min(value, 1.0)) : 0.0F;
}

QPainterPath outlineOf(const QPainterPath& path, const Stroke& stroke) {
    QPainterPathStroker stroker;
    stroker.setWidth(stroke.width);
    stroker.setCapStyle(stroke.cap == LineCap::kRound ? Qt::RoundCap : Qt::FlatCap);
    stroker.setJoinStyle(stroke.join == LineJoin::kRound ? Qt::RoundJoin : Qt::MiterJoin);
    stroker.setCurveThreshold(kCurveTolerance);

    const double period = std::accumulate(stroke.dashes.begin(), stroke.dashes.end(), 0.0);
    // Lengths that add up to nothing or to infinity make no usable pattern, so the line stays
    // solid.
    if (period > 0 && std::isfinite(period)) {
        // Qt wants an even number of lengths, in pen widths.
        QList<qreal> pattern;
        // Dividing by the width needs a width above 0, which strokeShape() checks before calling.
        for (const double length : stroke.dashes)
            pattern.append(length / stroke.width);
        // An odd list is repeated once, which keeps dashes and gaps alternating: a single 6 at
        // width 2 becomes 3, 3.
        if (pattern.size() % 2 != 0)
            pattern.append(QList(pattern));
        stroker.setDashPattern(pattern);
        stroker.setDashOffset(stroke.dashPhase / stroke.width);
    }
    return stroker.createStroke(path);
}

std::vector<float> gaussian(double sigma) {
    // A sigma of 2 gives a radius of 6 and so 13 weights; a sigma of 0 gives one.
    const int radius = static_cast<int>(std::ceil(kSigmasInReach * sigma));
    std::vector<float> weights;
    // Taking the middle weight as 1 avoids 0 / 0 when sigma is 0, where the blur then leaves the
    // plane as it was.
    for (int i = -radius; i <= radius; ++i)
        weights.push_back(i == 0 ? 1.0F : static_cast<float>(std::exp(-i * i / (2 * sigma * sigma))));
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0F);
    // The weights must add up to 1, or the blur would lighten or darken the shadow.
    for (float& weight : weights)
        weight /= sum;
    return weights;
}

/// Blurs each column of a plane and returns it transposed, so that two calls blur both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& plane, int width, int height,
                                    const std::vector<float>& weights) {
    const int radius = static_cast<int>(weights.size() / 2);
    std::vector<float> transposed(plane.size());
    std::vector<float> row(width);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(row, 0.0F);
        // Rows beyond the plane count as zero and the weights are not rescaled, so coverage fades
        // towards the edges.
        for (int from = std::max(0, y - radius); from <= std::min(height - 1, y + radius); ++from) {
            const float weight = weights[from - y + radius];
            const float* source = plane.data() + static_cast<ptrdiff_t>(from) * width;
            for (int x = 0; x < width; ++x)
                row[x] += weight * source[x];
        }
        // Row y of the source becomes column y of the result, which is `height` wide and `width`
        // high.
        for (int x = 0; x < width; ++x)
            transposed[x * height + y] = row[x];
    }
    return transposed;
}

} // namespace

QColor toQt(Color color) {
    return QColor::fromRgbF(unit(color.red), unit(color.green), unit(color.blue), unit(color.alpha));
}

QBrush toQt(const Paint& paint) {
    if (!paint.pattern)
        return toQt(paint.color);
    QBrush brush(paint.pattern.pixels()->image);
    // The brush lives in points with y upwards, so the image's pixels are scaled down and flipped
    // back; at 2 pixels per point each covers half a point.
    brush.setTransform(toQt(pointsToPixels({}, paint.pattern.pixelsPerPoint()).inverted()));
    return brush;
}

QPainterPath toQt(const Path& path) {
    QPainterPath result;
    // A QPainterPath starts out with the odd-even rule, which would leave holes where a path
    // overlaps itself.
    result.setFillRule(Qt::WindingFill);
    for (const Path::Element& element : path.elements()) {
        switch (element.verb) {
        case Path::Verb::kMove:
            result.moveTo(toQt(element.point));
            break;
        case Path::Verb::kLine:
            result.lineTo(toQt(element.point));
            break;
        case Path::Verb::kCurve:
            result.cubicTo(toQt(element.control1), toQt(element.control2), toQt(element.point));
            break;
        case Path::Verb::kClose:
            result.closeSubpath();
            break;
        }
    }
    return result;
}

Transform pointsToPixels(const Rect& area, double pixelsPerPoint) {
    // The top left corner moves to zero before the scaling. For an area at (10, 20) of 100 by 50,
    // at 2 pixels per point, (10, 70) goes to (0, 0) and (110, 20) to (200, 100).
    return Transform::translation(-area.minX(), -area.maxY())
        .then(Transform::scale(pixelsPerPoint, -pixelsPerPoint));
}

QSize pixelsFor(Size size, double pixelsPerPoint) {
    const auto side = [&](double points) {
        // Sizes round up, so 10.3 points at 2 pixels per point take 21 pixels; the tolerance keeps
        // a tiny rounding error from adding one more. The result stays between 1 and kLargestSide.
        const double pixels = std::ceil(points * pixelsPerPoint - kGridTolerance);
        return pixels > 1 ? static_cast<int>(std::min<double>(pixels, kLargestSide)) : 1;
    };
    return {side(size.width), side(size.height)};
}

QImage clearImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary memory until it is filled.
    image.fill(0U);
    return image;
}

void beginPainting(QPainter& painter, QImage& image, const Transform& toPixels) {
    painter.begin(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(toQt(toPixels));
}

Shape strokeShape(const Path& path, const Stroke& stroke) {
    if (!(stroke.width > 0 && stroke.color.alpha > 0))
        return {};
    return {outlineOf(toQt(path), stroke), stroke.color};
}

std::vector<Shape> textShapes(const Text& text, const Rect& rect, Alignment alignment) {
    // All runs share one baseline, set by the tallest ascent, so mixed fonts line up.
    double ascent = 0;
    for (const Text::Run& run : text.runs())
        ascent = std::max(ascent, run.font.ascent());
    // With 100 points for a text of 60, the indent is 20 when centred and 40 when on the right.
    // Text wider than `rect` makes it negative and sticks out on the left.
    const double room = rect.width - text.size().width;
    const double indent = alignment == Alignment::kLeft     ? 0
                          : alignment == Alignment::kCenter ? room / 2
                                                            : room;

    std::vector<Shape> shapes;
    Point pen{rect.x + indent, rect.maxY() - ascent};
    for (const Text::Run& run : text.runs()) {
        const double size = run.font.size();
        const Typeface::Line line = run.font.typeface().set(run.string);
        // The typeface's outline and advance are per unit of font size, hence the scaling here and
        // at the pen's move.
        const QPainterPath glyphs = QTransform(size, 0, 0, size, pen.x, pen.y).map(line.outline);
        shapes.push_back({glyphs, run.color});
        // The sign of the percentage is ignored: at size 20, both 5 and -5 add a stroke 1 point
        // wide over the filled glyphs.
        if (run.strokePercent != 0) {
            const Stroke stroke{.width = size * std::abs(run.strokePercent) / 100, .join = LineJoin::kRound};
            shapes.push_back({outlineOf(glyphs, stroke), run.color});
        }
        pen.x += size * line.advance;
    }
    return shapes;
}

void paintRect(QPainter& painter, const Rect& rect, const QBrush& brush) {
    if (rect.isEmpty())
        return;
    const QRectF pixels = painter.transform().mapRect(toQt(rect));
    // When all four edges fall on whole pixels, antialiasing has nothing to add and is switched
    // off for the fill. It is switched on again afterwards whatever it was before, as
    // beginPainting() leaves it on.
    if (!painter.transform().isRotating() && isWhole(pixels.left()) && isWhole(pixels.right()) &&
        isWhole(pixels.top()) && isWhole(pixels.bottom())) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(toQt(rect), brush);
        painter.setRenderHint(QPainter::Antialiasing);
    } else {
        // Only a path gets its exact coverage, which is all there is to a hairline.
        painter.fillPath(toQt(Path::rect(rect)), brush);
    }
}

void paintShapes(QPainter& painter, const std::vector<Shape>& shapes) {
    for (const Shape& shape : shapes)
        painter.fillPath(shape.outline, toQt(shape.color));
}

void paintImage(QPainter& painter, const QImage& image, const Rect& rect) {
    const QTransform toPixels = painter.transform();
    // Places the image's first row at the top of `rect`, then applies the painter's transform. An
    // image 100 pixels wide in 50 points, at 2 pixels per point, gets 0.5 * 2 = 1, so it counts as
    // unscaled.
    const QTransform placed = QTransform(rect.width / image.width(), 0, 0, -rect.height / image.height(),
                                         rect.minX(), rect.maxY()) *
                              toPixels;
    // Pixel for pixel, the image moves to the nearest whole pixel and stays sharp.
    const bool isUnscaled = !placed.isRotating() && std::abs(placed.m11() - 1) < kGridTolerance &&
                            std::abs(placed.m22() - 1) < kGridTolerance;
    painter.setTransform(
        isUnscaled ? QTransform::fromTranslate(std::round(placed.dx()), std::round(placed.dy())) : placed);
    painter.drawImage(QPointF(), image);
    painter.setTransform(toPixels);
}

void paintPicture(QPainter& painter, const Image& picture, const Rect& area) {
    // The picture keeps its own size and hangs from the top left, so an area of another size
    // neither stretches nor centres it.
    if (picture)
        paintImage(painter, picture.pixels()->image,
                   Rect::at({area.minX(), area.maxY() - picture.size().height}, picture.size()));
}

Image shadowOf(const Image& caster, Color color, double sigma) {
    if (!caster)
        return {};
    // The pixels are overwritten below, so this works on a copy and leaves the caster as it is.
    QImage image = caster.pixels()->image.copy();
    const int width = image.width();
    const int height = image.height();
    // Rows of 32-bit pixels have no padding in a QImage, so the whole picture can be read as one
    // run.
    const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), static_cast<size_t>(width) * height);

    std::vector<float> alpha(pixels.size());
    std::ranges::transform(pixels, alpha.begin(), [](QRgb pixel) { return qAlpha(pixel); });
    const std::vector<float> weights = gaussian(std::max(0.0, sigma) * caster.pixelsPerPoint());
    // The first pass returns the plane on its side, so the second takes height and width swapped
    // and turns it upright again.
    alpha = blurAndTranspose(blurAndTranspose(alpha, width, height, weights), height, width, weights);

    const QRgb tint = toQt(color).rgb();
    std::ranges::transform(alpha, pixels.begin(), [&, strength = unit(color.alpha)](float coverage) {
        const auto rounded = static_cast<int>(coverage * strength + 0.5F);
        // The colour must be multiplied by the new alpha, as the image holds premultiplied pixels.
        return qPremultiply(qRgba(qRed(tint), qGreen(tint), qBlue(tint), rounded));
    });
    return Image({std::move(image)}, caster.pixelsPerPoint());
}

double shadowReach(double sigma) {
    // Rounded up to whole points: a sigma of 1.5 reaches 5, and a negative one counts as 0.
    return std::ceil(kSigmasInReach * std::max(0.0, sigma));
}

} // namespace qlm::ui
