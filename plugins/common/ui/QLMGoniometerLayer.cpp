/*
 * Turns the samples announced in the meter slots into a zoomed cloud of dots. plot() copies them
 * into two vectors, project() rewrites those in place as coordinates, and render() draws what they
 * hold. The zoom carries over from one plot to the next, so the picture glides between levels.
 */
#include "plugins/common/ui/QLMGoniometerLayer.h"

#include "platform/system/Numbers.h"
#include "platform/ui/Raster.h"
#include "plugins/common/QLMGoniometerFeed.h"

#include <algorithm>
#include <cmath>

namespace qlm {
namespace {

constexpr int kOversampling = 2;
constexpr float kQuietestPeak = 0.0056234132F; ///< -45 dB

// Per second
constexpr double kZoomOutRate = 100;
constexpr double kZoomInRate = 1;

/// The one unguarded read of what the audio thread writes. The ring stays mapped and any sample is a harmless
/// dot, so ThreadSanitizer is kept out; `volatile` stops the loop from becoming a memmove, which it would
/// see.
[[gnu::no_sanitize("thread")]] void copyScopeSamples(const volatile float* samples, std::span<float> copy) {
    for (float& sample : copy)
        sample = *samples++;
}

} // namespace

QLMGoniometerLayer::QLMGoniometerLayer(uint32_t maxPoints, float radius)
    : RasterLayer(kOversampling), mRadius(radius), mX(maxPoints), mY(maxPoints) {}

void QLMGoniometerLayer::setStrokeColor(ui::Color color) {
    mColor = color;
    setNeedsDisplay();
}

void QLMGoniometerLayer::plot(const QLMMeteringResult& meters, double duration) {
    // Limited to the vectors' size, which is never changed after construction.
    const size_t count = std::min(sys::truncated<size_t>(meters.value(kScopeFrames)), mX.size());
    const float* left = meters.pointer(kScopeLeft);
    const float* right = meters.pointer(kScopeRight);
    // With nothing new the last picture stays; only clear() empties it.
    if (count == 0 || !left || !right)
        return;

    mCount = count;
    copyScopeSamples(left, std::span(mX).first(count));
    copyScopeSamples(right, std::span(mY).first(count));
    project(duration);
    setNeedsDisplay();
}

void QLMGoniometerLayer::project(double duration) {
    float peakPower = 0;
    for (size_t i = 0; i < mCount; ++i)
        peakPower = std::max(peakPower, mX[i] * mX[i] + mY[i] * mY[i]);
    // With a radius of 0.707, a mono signal at full scale has a peak of 1.414 and so a target of
    // 0.5, which puts left + right = 2 just at the edge.
    const float target = mRadius / std::max(std::sqrt(peakPower), kQuietestPeak);
    // A zoom above the target means that the signal has grown too large for the picture, which
    // calls for the quick rate.
    const double rate = mZoom > target ? kZoomOutRate : kZoomInRate;
    // The glide is shared out among the samples, so its speed doesn't depend on their number: at
    // the quick rate 1/60 s covers about 81% of the way, whether in 100 steps or 1000. The count
    // is a divisor, and plot() has ruled out 0.
    const auto step = static_cast<float>(-std::expm1(-rate * duration / static_cast<double>(mCount)));

    for (size_t i = 0; i < mCount; ++i) {
        mZoom += (target - mZoom) * step;
        // Both samples are read before either is overwritten, since the coordinates take their
        // place.
        const float left = mX[i];
        const float right = mY[i];
        mX[i] = std::clamp((right - left) * mZoom, -1.0F, 1.0F);
        mY[i] = std::clamp((left + right) * mZoom, -1.0F, 1.0F);
    }
}

void QLMGoniometerLayer::clear() {
    mCount = 0;
    setNeedsDisplay();
}

void QLMGoniometerLayer::render(ui::Raster& raster) {
    const auto [red, green, blue, alpha] = mColor;
    // Painted from back to front: the faint fan, then wide translucent dots as a halo, then the
    // small dots in full colour.
    raster.fillFan(pointsX(), pointsY(), {red / 2, green / 2, blue / 2, 0.3 * alpha});
    raster.drawPoints(pointsX(), pointsY(), 4, mColor.withAlpha(0.45 * alpha));
    raster.drawPoints(pointsX(), pointsY(), 2, mColor);
}

} // namespace qlm
