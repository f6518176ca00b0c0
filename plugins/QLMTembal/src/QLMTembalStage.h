#pragma once

#include "externals/GenericAudio/QLMEasingFloat.h"
#include "externals/GenericAudio/QLMParameterRecords.h"
#include "plugins/QLMTembal/commons/QLMTembalParameters.h"

// What the panner's stages have in common.
namespace qlm::tembal {

/// Left and right on their way through the chain.
using Block = QLMAudioBuffer<double>;
using Ramp = QLMEasingFloat<double>;

enum Channel : uint32_t { kLeft, kRight, kNumChannels };

/// How long a change of 1 takes.
inline constexpr double kRampMs = 150;
inline constexpr double kPerPercent = 0.01;

/// How far a stage follows the master pan: from 1 down to -1, which is the opposite way.
[[nodiscard]] inline double signedAmount(const QLMParameterRecords& params, Pid amount, Pid flip) {
    return params.value(amount) * (params.isOn(flip) ? -kPerPercent : kPerPercent);
}

/// The factor of a choice of "1x", "2x", "4x" and so on.
[[nodiscard]] inline double multiplier(const QLMParameterRecords& params, Pid pid) {
    return 1 << params.choice(pid);
}

} // namespace qlm::tembal
