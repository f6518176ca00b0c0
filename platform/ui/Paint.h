#pragma once

#include <utility>

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

namespace qlm::ui {

/// What an area is filled with: a colour, or an image tiled from the origin of the coordinates.
struct Paint {
    Paint() = default;
    Paint(Color plain) : color(plain) {} // NOLINT(google-explicit-constructor): any colour is a paint

    [[nodiscard]] static Paint tiled(Image image) {
        Paint paint;
        paint.pattern = std::move(image);
        return paint;
    }

    bool operator==(const Paint&) const = default;

    Color color;
    /// Used in place of the colour unless it is empty.
    Image pattern;
};

} // namespace qlm::ui
