#pragma once

#include <cstdint>
#include <span>

#include "platform/ui/Color.h"

namespace qlm::ui {

/// Rasterises points and triangle fans without smoothing. Coordinates run from -1 to 1, left to
/// right and bottom to top; what is not finite is left out. There is one blend rule: a fragment,
/// weighted by its own alpha, replaces what lies below it, so nothing accumulates.
class Raster {
public:
    /// Draws into premultiplied 0xAARRGGBB pixels, top row first.
    Raster(std::span<uint32_t> pixels, int width);

    /// A square dot, `size` pixels wide.
    void drawPoint(float x, float y, int size, Color color);
    void drawPoints(std::span<const float> xs, std::span<const float> ys, int size, Color color);
    /// The triangles that the first point makes with each two neighbours among the others.
    void fillFan(std::span<const float> xs, std::span<const float> ys, Color color);

private:
    void plot(float x, float y, int size, uint32_t pixel);

    std::span<uint32_t> mPixels;
    int mWidth;
    int mHeight;
};

} // namespace qlm::ui
