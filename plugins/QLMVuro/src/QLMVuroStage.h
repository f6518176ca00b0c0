#pragma once

#include "externals/GenericAudio/QLMEasingFloat.h"
#include "externals/GenericAudio/QLMParameterRecords.h"
#include "plugins/QLMVuro/commons/QLMVuroParameters.h"

// What the tremolo's stages have in common.

namespace qlm::vuro {

/// How long a control takes to cross its range.
inline constexpr double kGlideMs = 150;
/// The range of the ramps that carry a gain: +24 dB.
inline constexpr double kGainRange = 15.848931924611136;
inline constexpr double kPerCent = 0.01;

/// What a stage is built for. In HQ mode the block and the rate are the oversampled ones.
struct StageFormat {
    uint32_t maxFrames;
    double sampleRate;
    uint32_t numCh;

    template <typename T = float>
    [[nodiscard]] QLMEasingFloat<T> easer(double range = 1) const {
        return {maxFrames, sampleRate, kGlideMs, range};
    }

    /// One that stays within low ... high however it is redirected.
    template <typename T = float>
    [[nodiscard]] QLMEasingFloat<T> limitedEaser(double low, double high, double range = 1) const {
        QLMEasingFloat<T> limited = easer<T>(range);
        limited.setLimits(static_cast<T>(low), static_cast<T>(high));
        return limited;
    }
};

} // namespace qlm::vuro
