#pragma once

#include "plugins/QLMNDither/commons/QLMNDitherParameters.h"

#include <span>
#include <vector>

// The spectrum that the noise is given, for the DSP and the sketch alike.
namespace qlm::ndither {

/// The target in dB at each of `frequencies`, for a factor of 1. It lets the noise rise where the ear is
/// dull: below 230 Hz, and steeply from 17 to 20 kHz on, depending on the rate. Its mean is 0, because noise
/// can only be moved, not removed.
[[nodiscard]] std::vector<double> shapingCurveDb(std::span<const double> frequencies, double sampleRate);

/// What a setting multiplies that curve by.
[[nodiscard]] double shapingFactor(NoiseShaping shaping, BitDepth depth);

} // namespace qlm::ndither
