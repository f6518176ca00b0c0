#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/Context.h"
#include "platform/ui/Image.h"

// The pictures that a configuration carries as text. They are made at twice the size they are shown at.

namespace qlm {

/// Plain Base64 text, decoded.
class QLMBase64Decoder {
public:
    explicit QLMBase64Decoder(std::string_view base64);

    [[nodiscard]] const std::vector<uint8_t>& b64() const { return mBytes; }
    /// Measures one point per pixel. Empty if the data is no image.
    [[nodiscard]] ui::Image image() const;

private:
    std::vector<uint8_t> mBytes;
};

/// The image of a text that begins with "base64,"; empty for any other text.
[[nodiscard]] ui::Image QLMImageFromBase64String(std::string_view text);

/// Half the image's size, centred in `rect` on whole points.
[[nodiscard]] ui::Rect SituatedRectInsideRectForImage(const ui::Image& image, const ui::Rect& rect);

/// Draws the image where `SituatedRectInsideRectForImage` puts it; `inverted` is the theme's `invertLabels`.
/// An empty `rect` stands for a label without a place, and shows nothing.
void DrawLabelImage(ui::Context& context, const ui::Image& image, const ui::Rect& rect, bool inverted);

} // namespace qlm
