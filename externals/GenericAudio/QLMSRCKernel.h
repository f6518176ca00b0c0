#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

/// From 126 dB of stop band, with some aliasing just under the top of the band, to 192 dB with none.
enum class QLMSRCQuality : uint32_t { kRealTime, kGood, kBetter, kHigh, kBest };

enum class QLMSRCFilterType : uint32_t {
    kLinearPhase,
    kMinimumPhase, ///< counts as having no latency
};

/// A change of sample rate as "up by `up`, filter, down by `down`", in lowest terms.
struct QLMSRCRatio {
    uint32_t up = 1;
    uint32_t down = 1;

    [[nodiscard]] bool isRational() const { return up > 1 && down > 1; }
    /// The higher rate over the lower.
    [[nodiscard]] double factor() const { return up > down ? double(up) / down : double(down) / up; }
};

/// The converter's low-pass filter, a Kaiser-windowed sinc of odd length and unity gain, last tap first.
[[nodiscard]] std::vector<float> renderKernel(QLMSRCRatio ratio, double lowerRate, QLMSRCQuality quality,
                                              QLMSRCFilterType type);

} // namespace qlm
