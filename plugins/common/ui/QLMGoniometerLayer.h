#pragma once

#include "externals/GenericAudio/QLMMeteringResult.h"
#include "platform/ui/RasterLayer.h"

#include <vector>

namespace qlm {

/// Plots left and right as a cloud of dots over a faint fan: mid upwards, side across. A mono signal is a
/// vertical line. The picture zooms to fit the signal, out within 10 ms and in over a second, down to -45 dB.
class QLMGoniometerLayer final : public ui::RasterLayer {
public:
    /// A steady signal's largest sqrt(L^2 + R^2) is scaled to `radius`; 0.707 fills the layer.
    QLMGoniometerLayer(uint32_t maxPoints, float radius);

    void setStrokeColor(ui::Color color);
    /// Shows the samples in the goniometer's slots, if there are any, `duration` seconds after the last ones.
    void plot(const QLMMeteringResult& meters, double duration);
    void clear();

    /// From -1 to 1 across the layer.
    [[nodiscard]] std::span<const float> pointsX() const { return std::span(mX).first(mCount); }
    [[nodiscard]] std::span<const float> pointsY() const { return std::span(mY).first(mCount); }

private:
    /// Turns the left samples in `mX` and the right ones in `mY` into coordinates.
    void project(double duration);
    void render(ui::Raster& raster) override;

    float mRadius;
    float mZoom = 0.5F;
    ui::Color mColor;
    std::vector<float> mX;
    std::vector<float> mY;
    size_t mCount = 0;
};

} // namespace qlm
