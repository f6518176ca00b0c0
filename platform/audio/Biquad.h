#pragma once

#include <cstddef>
#include <span>

namespace qlm::vec {

/// (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2). As constructed it passes a signal unchanged.
struct BiquadSection {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

inline constexpr size_t kMaxBiquadSections = 63;

/// -600 dB: far below hearing, and still a normal number as a float. A section whose two past values add up
/// to less forgets them.
inline constexpr double kBiquadNegligible = 1e-30;

/// A cascade remembers its last two inputs, then the last two outputs of each section, newest first.
[[nodiscard]] constexpr size_t biquadStateSize(size_t numSections) {
    return 2 * numSections + 2;
}

/// One signal on its way through one cascade. `out` may be `in`.
template <typename T>
struct BiquadLane {
    const BiquadSection* sections;
    double* state;
    const T* in;
    T* out;
};

/// Filters `frames` samples of every lane through its first `numSections` sections (1 at least), in
/// direct form I and double precision. State that has decayed below kBiquadNegligible becomes 0.
///
/// Each sample has to wait for the one before, so four lanes cost little more than one: pass
/// together whatever is independent. A lane may overwrite the input of an earlier one.
void filterBiquads(std::span<const BiquadLane<float>> lanes, size_t numSections, size_t frames);
void filterBiquads(std::span<const BiquadLane<double>> lanes, size_t numSections, size_t frames);

} // namespace qlm::vec
