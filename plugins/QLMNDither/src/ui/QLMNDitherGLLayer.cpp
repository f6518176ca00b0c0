/*
 * Fills each column with dots up to its height, taking one step of a random sequence for the
 * brightness of each dot. The sequence runs on from one redraw to the next.
 */
#include "plugins/QLMNDither/src/ui/QLMNDitherGLLayer.h"

#include "platform/ui/Raster.h"

#include <algorithm>

namespace qlm::ndither {

void QLMNDitherGLLayer::setStrokeColor(ui::Color color) {
    mColor = color;
    setNeedsDisplay();
}

float QLMNDitherGLLayer::nextBrightness() {
    mSeed = mSeed * 69069 + 2147121210;
    // Read as signed, the seed spans -2^31 to 2^31, which scales to -0.5 to 0.5 before the shift.
    return static_cast<float>(static_cast<int32_t>(mSeed)) * 0x1p-32F + 0.5F;
}

void QLMNDitherGLLayer::render(ui::Raster& raster) {
    const auto count = static_cast<float>(mHeights.size());
    const float spacing = 1 / (count - 1);
    for (size_t column = 0; column < mHeights.size(); ++column) {
        const float x = static_cast<float>(column) * spacing;
        // With 128 columns, a height of 0.5 gives 64 dots.
        const auto dots = static_cast<int>(std::clamp(mHeights[column], 0.0F, 1.0F) * count);
        for (int row = 0; row < dots; ++row) {
            const float y = static_cast<float>(row) * spacing;
            raster.drawPoint(2 * x - 1, 2 * y - 1, 1,
                             mColor.withAlpha(mColor.alpha * nextBrightness() * std::min(3 * y, 1.0F)));
        }
    }
}

} // namespace qlm::ndither
