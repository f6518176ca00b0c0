#pragma once

#include <cmath>

namespace qlm {

/// The modified Bessel function of order 0, from its power series. Exact to a double for `z` up to 20.
[[nodiscard]] inline double besselI0(double z) {
    constexpr int kTerms = 32;
    long double sum = 1;
    long double term = 1;
    for (int k = 1; k <= kTerms; ++k) {
        term *= z / 2.0L / k;
        sum += term * term;
    }
    return static_cast<double>(sum);
}

/// A Kaiser window at `x`, which runs from -1 to 1 across it. A larger `beta` tapers more.
[[nodiscard]] inline double kaiserWindow(double x, double beta) {
    return besselI0(beta * std::sqrt(1 - x * x)) / besselI0(beta);
}

} // namespace qlm
