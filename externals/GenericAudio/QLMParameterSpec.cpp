#include "externals/GenericAudio/QLMParameterSpec.h"

#include <cmath>

namespace qlm {
namespace {

/// A fader's travel follows the gain raised to this power (10^-0.6), which puts 0 dB about seven tenths of
/// the way up a range of -96 to +12 dB.
constexpr double kFaderExponent = 0.251188643150958;
constexpr double kDecibelsPerDecade = 20;

/// The quantity along which a scale is linear.
double warp(QLMParameterSpec::Scale scale, double value) {
    switch (scale) {
    case QLMParameterSpec::Scale::kLogarithmic:
        return std::log(value);
    case QLMParameterSpec::Scale::kFader:
        return std::pow(10.0, value * kFaderExponent / kDecibelsPerDecade);
    case QLMParameterSpec::Scale::kLinear:
        break;
    }
    return value;
}

double unwarp(QLMParameterSpec::Scale scale, double warped) {
    switch (scale) {
    case QLMParameterSpec::Scale::kLogarithmic:
        return std::exp(warped);
    case QLMParameterSpec::Scale::kFader:
        return std::log10(std::fmax(warped, 0.0)) * kDecibelsPerDecade / kFaderExponent;
    case QLMParameterSpec::Scale::kLinear:
        break;
    }
    return warped;
}

} // namespace

float QLMParameterSpec::coerce(float value) const {
    // The count of grains is rounded as a float, so that 0.35, which a float holds as 0.34999999, is a half.
    const double grain = 1.0 / precision;
    const float grains = std::round(static_cast<float>(applyCast(value) / grain));
    const auto rounded = static_cast<float>(grains * grain);
    if (!(rounded > minimum))
        return minimum;
    return rounded < maximum ? rounded : maximum;
}

float QLMParameterSpec::applyCast(float value) const {
    switch (cast) {
    case Cast::kSwitch:
        return value != 0 ? 1.0F : 0.0F;
    case Cast::kWhole:
        return std::trunc(value);
    case Cast::kNone:
        break;
    }
    return value;
}

float QLMParameterSpec::position(float value) const {
    const double low = warp(scale, minimum);
    return static_cast<float>((warp(scale, value) - low) / (warp(scale, maximum) - low));
}

float QLMParameterSpec::valueAt(float position) const {
    const double low = warp(scale, minimum);
    return static_cast<float>(unwarp(scale, low + position * (warp(scale, maximum) - low)));
}

float coerceParameter(QLMParameterTable table, int64_t pid, float value) {
    const QLMParameterSpec* spec = findSpec(table, pid);
    return spec ? spec->coerce(value) : 0.0F;
}

} // namespace qlm
