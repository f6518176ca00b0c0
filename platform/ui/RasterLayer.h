#pragma once

#include "platform/ui/Layer.h"
#include "platform/ui/Raster.h"

namespace qlm::ui {

/// The base of layers that plot thousands of dots a frame. `setNeedsDisplay` asks for a new picture.
class RasterLayer : public Layer {
protected:
    /// The raster has `oversampling` times the window's pixels along each axis.
    explicit RasterLayer(int oversampling = 1);

    /// Draws one frame into a cleared raster that covers the bounds.
    virtual void render(Raster& raster) = 0;

private:
    [[nodiscard]] Image display(double pixelsPerPoint) override;

    int mOversampling;
};

} // namespace qlm::ui
