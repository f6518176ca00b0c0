#pragma once

#include "tests/support/Signals.h"

/// The textbook analogue filters, as functions of s with the corner at s = i.
namespace qlm::test::analogue {

using Complex = std::complex<double>;

/// Where the bilinear transform puts a frequency when it keeps the corner in place.
inline Complex warped(double frequency, double corner, double sampleRate) {
    return {0, std::tan(kTwoPi / 2 * frequency / sampleRate) / std::tan(kTwoPi / 2 * corner / sampleRate)};
}

/// The high-pass is the same of 1 / s.
inline Complex butterworth(Complex s, int order) {
    Complex response = 1;
    for (int k = 1; k <= order; ++k)
        response /= s - std::polar(1.0, kTwoPi * (2 * k + order - 1) / (4 * order));
    return response;
}

inline Complex lowPass(Complex s, double q) {
    return 1.0 / (s * s + s / q + 1.0);
}

inline Complex bell(Complex s, double gainDb, double q) {
    const double a = fromDb(gainDb / 2);
    return (s * s + s * a / q + 1.0) / (s * s + s / (a * q) + 1.0);
}

/// The high shelf is the same of 1 / s.
inline Complex shelf(Complex s, double gainDb, double slope) {
    const double a = fromDb(gainDb / 2);
    const double width = std::sqrt(a * ((a + 1 / a) * (1 / slope - 1) + 2));
    return a * (s * s + width * s + a) / (a * s * s + width * s + 1.0);
}

/// How far an impulse response strays from a prototype, in magnitude and phase, across the band.
double deviation(const auto& impulseResponse, auto prototype, double corner, double sampleRate) {
    const double frequencies[] = {20, 300, corner * 0.8, corner, 5000, sampleRate * 0.45};
    return largestOf(std::size(frequencies), [&](size_t i) {
        return responseAt(impulseResponse, frequencies[i], sampleRate) -
               prototype(warped(frequencies[i], corner, sampleRate));
    });
}

} // namespace qlm::test::analogue
