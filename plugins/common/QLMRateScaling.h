#pragma once

#include <cstdint>

// What the products scale with the sample rate, so that they act alike at every rate.
namespace qlm {

/// The length that gives a filter about the same resolution in hertz as `lengthAt48k` does up to 48 kHz.
[[nodiscard]] constexpr uint32_t firLengthFor(double sampleRate, uint32_t lengthAt48k) {
    return lengthAt48k * (sampleRate <= 48000 ? 1 : sampleRate <= 96000 ? 2 : 4);
}

/// How many samples a gliding filter holds each design: one up to 48 kHz, and more above, so that a glide
/// costs as many designs a second at every rate.
[[nodiscard]] constexpr uint32_t glideDesignInterval(double sampleRate) {
    return firLengthFor(sampleRate, 1);
}

} // namespace qlm
