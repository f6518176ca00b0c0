#pragma once

#include "externals/GenericAudio/QLMDecibels.h"

#include <algorithm>

namespace qlm {

inline constexpr float kMeterFloorDb = -96;
inline constexpr float kMeterCeilingDb = 12;

/// A block's peak as a level meter's slot carries it.
template <std::floating_point T>
[[nodiscard]] float meterLevel(T peak) {
    return std::clamp(static_cast<float>(gainToDecibels(peak)), kMeterFloorDb, kMeterCeilingDb);
}

} // namespace qlm
