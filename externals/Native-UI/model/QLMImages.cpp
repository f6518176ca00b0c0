/*
 * Decodes label pictures from text and places them at half their pixel size, in whole points.
 */
#include "externals/Native-UI/model/QLMImages.h"

#include <cmath>
#include <string>

#include "platform/system/Base64.h"

namespace qlm {

QLMBase64Decoder::QLMBase64Decoder(std::string_view base64) : mBytes(sys::decodeBase64(base64)) {}

ui::Image QLMBase64Decoder::image() const {
    return ui::Image::fromData(mBytes);
}

ui::Image QLMImageFromBase64String(std::string_view text) {
    constexpr std::string_view kMarker = "base64,";
    if (!text.starts_with(kMarker))
        return {};
    std::string data;
    for (size_t marker = 0; marker != std::string_view::npos;) {
        const size_t start = marker + kMarker.size();
        marker = text.find(kMarker, start);
        // The pieces between markers are joined, so "base64,QUJDbase64,REVG" gives "QUJDREVG".
        // After the last marker the length is huge, and substr cuts it to the rest of the text.
        data += text.substr(start, marker - start);
    }
    return QLMBase64Decoder(data).image();
}

ui::Rect SituatedRectInsideRectForImage(const ui::Image& image, const ui::Rect& rect) {
    // An image of 101 by 41 becomes 50 by 20; in a rectangle of 100 by 30 at the origin it lands
    // at 25, 5.
    const double width = std::floor(image.size().width / 2);
    const double height = std::floor(image.size().height / 2);
    return {std::floor(rect.midX() - width / 2), std::floor(rect.midY() - height / 2), width, height};
}

void DrawLabelImage(ui::Context& context, const ui::Image& image, const ui::Rect& rect, bool inverted) {
    if (image && !rect.isEmpty())
        context.drawImage(inverted ? image.inverted() : image, SituatedRectInsideRectForImage(image, rect));
}

} // namespace qlm
