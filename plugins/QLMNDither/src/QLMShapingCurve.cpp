/*
 * Defines how strongly noise may rise at each frequency, and how far each setting applies that.
 * The curve is a gain with one rise at the low end and one at the high end, turned into decibels
 * and centred on 0; the factor is a separate number to multiply it by.
 */
#include "plugins/QLMNDither/src/QLMShapingCurve.h"

#include "externals/GenericAudio/QLMDecibels.h"
#include "platform/audio/Vector.h"

#include <algorithm>
#include <numeric>

namespace qlm::ndither {
namespace {

constexpr double kLowCornerHz = 230;
constexpr double kLowExponent = 5.2;
constexpr double kHighAllowance = 39.31747359663593; ///< 32.1 dB
constexpr double kHighExponent = 40;
constexpr double kLowestHz = 0.1;

/// From here on there is room enough for the noise above the audible band.
constexpr double kDoubleRate = 88200;

double highCornerHz(double sampleRate) {
    return sampleRate < 48000 ? 17100 : sampleRate < kDoubleRate ? 18400 : 20000;
}

/// 21.1 dB, or 15.1 dB.
double lowAllowance(double sampleRate) {
    // The 1 taken off here is added back in targetGain(), so below 88.2 kHz the gain at 0 Hz is 8
    // times the root of 2, about 11.3.
    return (sampleRate < kDoubleRate ? 8 : 4) * std::numbers::sqrt2 - 1;
}

double targetGain(double frequency, double sampleRate) {
    const double low = std::pow(frequency / kLowCornerHz, kLowExponent);
    // The lower limit on the frequency prevents a division by zero at 0 Hz.
    const double high = std::pow(highCornerHz(sampleRate) / std::max(frequency, kLowestHz), kHighExponent);
    return lowAllowance(sampleRate) / std::sqrt(low + 1) + kHighAllowance / (high + 1) + 1;
}

} // namespace

std::vector<double> shapingCurveDb(std::span<const double> frequencies, double sampleRate) {
    std::vector<double> curve;
    for (const double frequency : frequencies)
        curve.push_back(gainToDecibels(targetGain(frequency, sampleRate)));
    // The mean is over the frequencies given, so their spacing shifts the whole curve.
    vec::subtract(curve, curve, std::reduce(curve.begin(), curve.end()) / static_cast<double>(curve.size()));
    return curve;
}

double shapingFactor(NoiseShaping shaping, BitDepth depth) {
    using enum NoiseShaping;
    switch (shaping) {
    case kOptimal:
        return shapingFactor(depth == BitDepth::k24 ? kLow : kMedium, depth);
    case kLow:
        return 0.5;
    case kMedium:
        return 0.75;
    case kHigh:
        return 1.1;
    case kNone:
        break;
    }
    // A factor of 0 flattens the curve to 0 dB everywhere.
    return 0;
}

} // namespace qlm::ndither
