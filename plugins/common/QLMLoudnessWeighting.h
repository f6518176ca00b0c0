#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

/// `count` frequencies from 0 Hz up to, but not including, half the sample rate.
[[nodiscard]] std::vector<double> binFrequencies(uint32_t count, double sampleRate);

/// Judges how loud an equaliser curve makes music, by a falling spectrum as the ear hears it.
class QLMLoudnessWeighting {
public:
    /// Curves are given at `binFrequencies(count, sampleRate)`.
    QLMLoudnessWeighting(uint32_t count, double sampleRate);

    [[nodiscard]] std::span<const double> frequencies() const { return mFrequencies; }

    /// The offset in dB that makes a curve as loud as a flat one. `passband`, if given, is the power response
    /// of filters that both are heard through; if that leaves nothing the offset is 0.
    [[nodiscard]] double offsetDb(std::span<const double> curveDb, std::span<const double> passband = {});

private:
    std::vector<double> mFrequencies;
    std::vector<double> mWeights; ///< of power
    std::vector<double> mHeard;
    std::vector<double> mPower;
};

} // namespace qlm
