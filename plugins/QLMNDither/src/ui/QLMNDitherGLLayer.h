#pragma once

#include "platform/system/Random.h"
#include "platform/ui/RasterLayer.h"

#include <vector>

namespace qlm::ndither {

/// Columns of randomly dimmed dots that fade in over the lowest third. Every redraw has a new pattern.
class QLMNDitherGLLayer final : public ui::RasterLayer {
public:
    void setStrokeColor(ui::Color color);
    /// The columns' heights, as fractions of the layer's. The grid has as many rows as there are columns.
    void setPoints(std::span<const float> heights) { mHeights.assign(heights.begin(), heights.end()); }

private:
    void render(ui::Raster& raster) override;
    /// From 0 up to 1.
    [[nodiscard]] float nextBrightness();

    ui::Color mColor;
    std::vector<float> mHeights;
    uint32_t mSeed = sys::Random().next();
};

} // namespace qlm::ndither
