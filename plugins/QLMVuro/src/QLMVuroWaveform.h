#pragma once

#include "externals/GenericAudio/QLMDerivedRamp.h"

// The shape of one cycle, for the audio and for its picture. Phases are in cycles, from 0 to 1.

namespace qlm::vuro {

/// The power that a bias of 0 ... 1 raises the shape to: 100 for narrow pulses, 1 half way, 0.1 for wide
/// ones.
[[nodiscard]] double biasExponent(double bias);

/// The phase at which the rising triangle, skewed and biased, is half way up. The beat falls there.
[[nodiscard]] float beatPhase(float symmetry, float exponent);

/// Stretches 0 ... split over the first half of the cycle and split ... 1 over the second.
/// The split is above 0 and below 1.
void warpPhases(std::span<float> phases, const vec::Operand<float>& split);

/// A blend of triangle, raised cosine and square. Each is 0 at phase 0 and 1 at phase 0.5.
class QLMVuroWaveform {
public:
    explicit QLMVuroWaveform(uint32_t maxFrames);

    /// `wave` runs from triangle at 0 through cosine at 0.5 to square at 1. Runs are `frames` long, and
    /// are read by `shape`.
    void setShape(const vec::Operand<float>& wave, const vec::Operand<float>& exponent, uint32_t frames);

    /// Replaces each phase by the level there, from 0 to 1.
    void shape(std::span<float> phases);

private:
    void applyBias(std::span<float> levels) const;

    QLMDerivedRamp<float> mTriangleRamp, mSineRamp, mSquareRamp;
    vec::Operand<float> mTriangleWeight, mSineWeight, mSquareWeight;
    vec::Operand<float> mExponent = 1;
    std::vector<float> mTriangle;
};

} // namespace qlm::vuro
