#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace qlm::ui {

/// A picture that never changes. Copies share the pixels; an empty image draws nothing.
class Image {
public:
    struct Pixels;

    Image() = default;
    explicit Image(Pixels pixels, double pixelsPerPoint = 1);

    /// From PNG or JPEG data; empty for anything else.
    [[nodiscard]] static Image fromData(std::span<const uint8_t> data, double pixelsPerPoint = 1);
    [[nodiscard]] static Image fromFile(const std::filesystem::path& file, double pixelsPerPoint = 1);

    explicit operator bool() const { return mPixels != nullptr; }
    /// In points.
    [[nodiscard]] Size size() const;
    [[nodiscard]] double pixelsPerPoint() const { return mPixelsPerPoint; }
    /// The pixel under a point; clear outside the image.
    [[nodiscard]] Color colorAt(Point point) const;

    /// Every colour turned into its opposite, with the same alpha.
    [[nodiscard]] Image inverted() const;
    [[nodiscard]] bool savePNG(const std::filesystem::path& file) const;

    [[nodiscard]] const Pixels* pixels() const { return mPixels.get(); }

    /// True for copies of one image.
    bool operator==(const Image&) const = default;

private:
    std::shared_ptr<const Pixels> mPixels;
    double mPixelsPerPoint = 1;
};

} // namespace qlm::ui
