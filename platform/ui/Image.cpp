/*
 * Decodes, samples, inverts and saves pictures held as a `QImage`. A file is read whole and then
 * decoded like data in memory. A failed decode leaves the pixel pointer null, which the methods
 * check before they reach for pixels.
 */
#include "platform/ui/Image.h"

#include <QFile>

#include "platform/ui/detail/Painting.h"

namespace qlm::ui {

Image::Image(Pixels pixels, double pixelsPerPoint) : mPixelsPerPoint(pixelsPerPoint) {
    if (!pixels.image.isNull())
        mPixels = std::make_shared<const Pixels>(std::move(pixels));
}

Image Image::fromData(std::span<const uint8_t> data, double pixelsPerPoint) {
    // Naming the format keeps the data away from whatever other decoders are installed.
    constexpr uint8_t kFirstByteOfJPEG = 0xFF;
    // Emptiness is tested first because `front` needs a byte to read. Data with any other first
    // byte is tried as PNG.
    const char* format = !data.empty() && data.front() == kFirstByteOfJPEG ? "JPEG" : "PNG";
    QImage image = QImage::fromData(QByteArrayView(data.data(), std::ssize(data)), format);
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return Image({std::move(image)}, pixelsPerPoint);
}

Image Image::fromFile(const std::filesystem::path& file, double pixelsPerPoint) {
    QFile source(file);
    if (file.empty() || !source.open(QFile::ReadOnly))
        return {};
    const QByteArray data = source.readAll();
    return fromData({reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())},
                    pixelsPerPoint);
}

Size Image::size() const {
    if (!mPixels)
        return {};
    return {mPixels->image.width() / mPixelsPerPoint, mPixels->image.height() / mPixelsPerPoint};
}

Color Image::colorAt(Point point) const {
    // This also stops an empty image, whose size is 0, before `mPixels` is dereferenced.
    if (!Rect::at({}, size()).contains(point))
        return {};
    const QImage& image = mPixels->image;
    // `QImage` counts rows from the top: with 2 pixels per point and 100 rows, y 3 is row 100 - 1
    // - 6 = 93.
    const QColor color = image.pixelColor(static_cast<int>(point.x * mPixelsPerPoint),
                                          image.height() - 1 - static_cast<int>(point.y * mPixelsPerPoint));
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

Image Image::inverted() const {
    if (!mPixels)
        return {};
    QImage image = mPixels->image;
    // `QImage` copies its shared data on the first write, so the source picture keeps its colours.
    image.invertPixels(QImage::InvertRgb);
    return Image({std::move(image)}, mPixelsPerPoint);
}

bool Image::savePNG(const std::filesystem::path& file) const {
    return mPixels && mPixels->image.save(QFile::decodeName(file.c_str()), "PNG");
}

} // namespace qlm::ui
