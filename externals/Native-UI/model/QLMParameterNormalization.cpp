// The value rules of QLMParameter: steps, rounding, cycling, positions and text.

#include <algorithm>
#include <cmath>
#include <limits>

#include "externals/Native-UI/model/QLMParameter.h"
#include "platform/system/Numbers.h"

namespace qlm {
namespace {

constexpr float kKilohertz = 1000;
constexpr float kTenKilohertz = 10000;
/// The smallest steps, in Hz, that the last digit shows from those frequencies up.
constexpr float kKilohertzStep = 10;
constexpr float kTenKilohertzStep = 100;
/// How near a value must be to an end of its range to go by that end's name.
constexpr double kEndTolerance = 0.01;

std::string labelText(std::span<const std::string_view> labels, float value) {
    const int32_t index = sys::truncated(value);
    return index >= 0 && index < std::ssize(labels) ? std::string(labels[static_cast<size_t>(index)])
                                                    : std::string();
}

QLMValueString describe(const QLMParameterSpec& spec, float value) {
    if (!spec.labels().empty())
        return {labelText(spec.labels(), value), {}};
    if (!spec.minimumText.empty() && std::abs(value - spec.minimum) < kEndTolerance)
        return {std::string(spec.minimumText), {}};
    if (!spec.maximumText.empty() && std::abs(value - spec.maximum) < kEndTolerance)
        return {std::string(spec.maximumText), {}};
    if (spec.scale == QLMParameterSpec::Scale::kLogarithmic && value >= kKilohertz)
        return {sys::formatFixed(value / kKilohertz, value < kTenKilohertz ? 2 : 1), "kHz"};
    return {sys::formatFixed(value, spec.decimals), std::string(spec.unit)};
}

/// `count` times `step`, taking a step such as 0.1 for the fraction that it stands for. A float's 0.1 is a
/// little more than a tenth, and 99 of them would come to 9.900001, which is neither the host's 9.9 nor a
/// preset's.
float multipleOf(float step, float count) {
    const float stepsPerUnit = std::round(1 / step);
    return 1 / stepsPerUnit == step ? count / stepsPerUnit : count * step;
}

/// One step of a cycle, restricted or not.
float cycled(const QLMParameter& p, float value, bool forward) {
    if (p.unit == QLMUnit::kBoolean)
        return sys::truncated(value) == 0 ? 1.0F : 0.0F;
    if (p.unit != QLMUnit::kIndexed && p.unit != QLMUnit::kPercent)
        return value;
    if (forward)
        return value + p.granularity > p.maxValue ? p.minValue : value + p.granularity;
    return value - p.granularity < p.minValue ? p.maxValue : value - p.granularity;
}

} // namespace

float QLMParameter::granularityValueForType(QLMGranularityType type, float value) const {
    const float step = type == QLMGranularityType::kFine     ? fineGranularity
                       : type == QLMGranularityType::kCoarse ? coarseGranularity
                                                             : granularity;
    if (unit == QLMUnit::kHertz && logarithmic && value >= kKilohertz)
        return std::max(step, value < kTenKilohertz ? kKilohertzStep : kTenKilohertzStep);
    return step;
}

float QLMParameter::closestCoarseGranularityOptionToValue(float value, size_t* index) const {
    float closest = 0;
    size_t closestIndex = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < coarseGranularityOptions.size(); ++i) {
        const float distance = std::abs(coarseGranularityOptions[i] - value);
        if (distance < bestDistance) {
            bestDistance = distance;
            closest = coarseGranularityOptions[i];
            closestIndex = i;
        }
    }
    if (index)
        *index = closestIndex;
    return closest;
}

float QLMParameter::roundFloatValue(float value, QLMGranularityType type) const {
    if (unit == QLMUnit::kIndexed || unit == QLMUnit::kBoolean)
        return std::round(value);
    const float step = granularityValueForType(type, value);
    return step > 0 ? multipleOf(step, std::round(value / step)) : value;
}

float QLMParameter::normalizeFloatValue(float value, QLMGranularityType type) const {
    if (type == QLMGranularityType::kCoarse && !coarseGranularityOptions.empty() && !std::isnan(value))
        value = closestCoarseGranularityOptionToValue(value);
    return std::fmin(std::fmax(roundFloatValue(value, type), minValue), maxValue);
}

float QLMParameter::floatValueAfter(float value, bool cyclingForward) const {
    // More than any control cycles through; it ends the search when nothing within reach is allowed.
    constexpr int kMostSteps = 4096;
    for (int step = 0; step < kMostSteps; ++step) {
        value = cycled(*this, value, cyclingForward);
        if (restrictValue(value) == value)
            break;
    }
    return restrictValue(value);
}

float QLMParameter::restrictValue(float value) const {
    return spec ? spec->restrict(value, chanIn, chanOut) : value;
}

float QLMParameter::castValue(float value) const {
    return spec ? spec->applyCast(restrictValue(value)) : value;
}

QLMValueString QLMParameter::valueString(float value) const {
    if (value == 0)
        value = 0; // A negative zero would print its sign.
    QLMValueString result = spec ? describe(*spec, value) : QLMValueString{};
    if (!cueSymbols.empty() && cueSymbols.size() == stringValues.size()) {
        const size_t index = sys::truncated<uint32_t>(std::trunc(value) - minValue);
        result.text = cueSymbols[std::min(index, cueSymbols.size() - 1)];
    }
    return result;
}

float QLMParameter::percentageFromFloatValue(float value) const {
    const float position = spec ? spec->position(value) : 0;
    if (std::isfinite(position))
        return position;
    return position > 0 ? 1.0F : 0.0F;
}

float QLMParameter::normalizedFloatValueFromPercent(float position, QLMGranularityType type) const {
    return normalizeFloatValue(spec ? spec->valueAt(position) : 0, type);
}

} // namespace qlm
