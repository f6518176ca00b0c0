/*
 * Turns phases into levels by blending three shapes in place. setShape works out the weights and
 * keeps the exponent, and shape reads them, so both calls belong to the same block. Steps that
 * would change nothing are skipped, but only if the value is constant over the block, not if a
 * ramp merely passes through it.
 */
#include "plugins/QLMVuro/src/QLMVuroWaveform.h"

#include "platform/system/Assert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qlm::vuro {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

bool restsAt(const vec::Operand<float>& ramp, float value) {
    return ramp.isConstant() && ramp.constant() == value;
}

float warp(float phase, float split) {
    const float early = std::min(phase, split);
    // With a split of 0.25, phase 0.25 goes to 0.5 and 0.625 to 0.75.
    return early * (0.5F / split) + (phase - early) * (0.5F / (1 - split));
}

/// 2 |t - round(t)|
void vQLM_vTriNorm(std::span<float> tri, std::span<const float> t) {
    QLM_ASSERT_AS(t.data() != tri.data(), "t != tri");
    // The absolute value keeps a phase slightly outside 0 ... 1 from giving a negative level,
    // which cannot be raised to a fractional power.
    for (size_t i = 0; i < t.size(); ++i)
        tri[i] = 2 * std::abs(std::min(t[i], 1 - t[i]));
}

/// 0.5 - 0.5 cos(2 pi t), in place.
void vQLM_vSineNorm(std::span<float> t) {
    vec::multiply(t, t, kTwoPi);
    vec::cos(t, t);
    vec::multiplyAdd(t, t, -0.5F, 0.5F);
}

} // namespace

double biasExponent(double bias) {
    // A bias of 0.25 gives 10 and one of 0.75 about 0.32, as the scale is twice as steep below
    // 0.5.
    const double decades = 1 - 2 * bias;
    return std::pow(10.0, decades > 0 ? 2 * decades : decades);
}

float beatPhase(float symmetry, float exponent) {
    // The rising side is phase / symmetry, and this is where its power reaches 0.5. Symmetry 0.5
    // and exponent 1 give 0.25.
    return symmetry * std::exp2(-1 / exponent);
}

void warpPhases(std::span<float> phases, const vec::Operand<float>& split) {
    if (!split.isConstant())
        std::ranges::transform(phases, split.run(), phases.begin(), warp);
    else if (const float at = split.constant(); at != 0.5F)
        for (float& phase : phases)
            phase = warp(phase, at);
}

QLMVuroWaveform::QLMVuroWaveform(uint32_t maxFrames)
    : mTriangleRamp(maxFrames), mSineRamp(maxFrames), mSquareRamp(maxFrames), mTriangle(maxFrames) {}

void QLMVuroWaveform::setShape(const vec::Operand<float>& wave, const vec::Operand<float>& exponent,
                               uint32_t frames) {
    // The weights add up to 1, so the blend stays within 0 ... 1. A wave of 0.25 is half triangle,
    // half cosine.
    const auto triangle = [](float w) { return std::max(1 - 2 * w, 0.0F); };
    const auto sine = [](float w) { return 1 - std::abs(2 * w - 1); };
    const auto square = [](float w) { return std::max(2 * w - 1, 0.0F); };
    mTriangleWeight = mTriangleRamp.derive(frames, triangle, wave);
    mSineWeight = mSineRamp.derive(frames, sine, wave);
    mSquareWeight = mSquareRamp.derive(frames, square, wave);
    mExponent = exponent;
}

void QLMVuroWaveform::shape(std::span<float> phases) {
    const auto triangle = std::span(mTriangle).first(phases.size());
    const bool pureSine = restsAt(mSineWeight, 1);
    // The triangle comes first because the cosine overwrites the phases.
    if (!pureSine)
        vQLM_vTriNorm(triangle, phases);

    const std::span<float> levels = phases;
    if (!restsAt(mSineWeight, 0)) {
        vQLM_vSineNorm(levels);
        applyBias(levels);
    }
    if (pureSine)
        return;

    applyBias(triangle);
    // If the cosine was skipped, levels still holds phases, which the weight of 0 wipes out.
    vec::multiply(levels, levels, mSineWeight);
    vec::multiplyAdd(levels, triangle, mTriangleWeight, levels);
    const std::span<float> square = triangle;
    // Rounding the biased triangle lets the bias set the pulse width. The buffer is shared, so the
    // triangle must have been added by now.
    vec::round(square, triangle);
    vec::multiplyAdd(levels, square, mSquareWeight, levels);
}

void QLMVuroWaveform::applyBias(std::span<float> levels) const {
    if (!restsAt(mExponent, 1))
        vec::pow(levels, levels, mExponent);
}

} // namespace qlm::vuro
