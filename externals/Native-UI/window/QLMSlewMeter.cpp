/*
 * Smooths a level exponentially and times the clip light, both from the duration passed with each
 * level.
 */
#include "externals/Native-UI/window/QLMSlewMeter.h"

#include <cmath>

namespace qlm {

bool QLMSlewMeter::updateMeterWithValue(float value, float duration) {
    constexpr float kRisePerSecond = 100;
    constexpr float kFallPerSecond = 4;
    if (std::isfinite(value)) {
        // The share of the old level that remains: falling for 0.25 s keeps exp(-1), about 37%.
        const float kept = std::exp(-(value > mSlewLevel ? kRisePerSecond : kFallPerSecond) * duration);
        mSlewLevel = mSlewLevel * kept + (1 - kept) * value;
    }

    if (value > 0)
        mClipTime = 0;
    else if (mClipTime < kClipHoldSeconds)
        mClipTime += duration;
    return mClipTime < kClipHoldSeconds;
}

} // namespace qlm
