#pragma once

#include <cmath>
#include <concepts>
#include <numbers>

namespace qlm {

/// A gain's natural logarithm per decibel, and the reverse.
inline constexpr double kNepersPerDecibel = std::numbers::ln10 / 20;
inline constexpr double kDecibelsPerNeper = 20 / std::numbers::ln10;

/// Evaluated in the precision of its argument.
template <std::floating_point T>
[[nodiscard]] T decibelsToGain(T decibels) {
    return std::exp(static_cast<T>(decibels * kNepersPerDecibel));
}

/// Minus infinity for a gain of 0.
template <std::floating_point T>
[[nodiscard]] T gainToDecibels(T gain) {
    return static_cast<T>(std::log(gain) * kDecibelsPerNeper);
}

} // namespace qlm
