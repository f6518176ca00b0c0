/*
 * Lets a subclass plot straight into an image's memory and hands that image over as the layer's
 * picture.
 */
#include "platform/ui/RasterLayer.h"

#include "platform/ui/detail/Painting.h"

namespace qlm::ui {

RasterLayer::RasterLayer(int oversampling) : mOversampling(oversampling) {}

Image RasterLayer::display(double pixelsPerPoint) {
    const double density = pixelsPerPoint * mOversampling;
    QImage image = clearImage(pixelsFor(bounds().size(), density));
    const size_t count = static_cast<size_t>(image.width()) * image.height();
    // One span can cover the whole image because rows of four-byte pixels follow each other
    // without padding.
    Raster raster({reinterpret_cast<uint32_t*>(image.bits()), count}, image.width());
    render(raster);
    return Image({std::move(image)}, density);
}

} // namespace qlm::ui
