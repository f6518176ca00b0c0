#pragma once

#include "tests/support/Signals.h"

#include <array>
#include <functional>

/// What the equaliser should do, term by term and sharing nothing with its code.
namespace qlm::test {

struct Tilt {
    enum Mode { kAuto, kNorm, kTreble, kBass };
    using Magnitude = std::function<double(double hertz)>;

    double gain, low, high;

    [[nodiscard]] double curveDb(double hertz) const {
        const double f = std::max(hertz, 1.0);
        const double m = std::max(std::abs(2 * gain), 12.0);
        const double top = std::max(high, 2 * low);
        const double e = std::log(std::pow(10, m / 10) - 1) / std::log(top / low);
        const double a = 1 / (std::pow(f / low, e) + 1);
        const double b = 1 / (std::pow(top / f, e) + 1);
        return toDb(std::sqrt(a + std::pow(10, -m / 10) * std::sqrt(b))) * 2 * gain / -m;
    }

    /// The Auto mode's, judged on `bins` frequencies below `nyquist` and heard through `cuts`.
    [[nodiscard]] double autoDb(int bins, double nyquist, const Magnitude& cuts = {}) const {
        double flat = 0, tilted = 0;
        for (int bin = 0; bin < bins; ++bin) {
            const double f = std::max(bin * nyquist / bins, 1.0);
            const double weight =
                (cuts ? cuts(f) : 1) / std::sqrt((1 + std::pow(63 / f, 2.7)) * (1 + std::pow(500 / f, 2)) *
                                                 (1 + std::pow(f / 5000, 4.8)) * (1 + std::pow(f / 20, 2)));
            flat += std::pow(weight, 2);
            tilted += std::pow(weight * fromDb(curveDb(f)), 2);
        }
        return toDb(std::sqrt(flat / tilted));
    }

    [[nodiscard]] double offsetDb(Mode mode, int bins, double nyquist) const {
        return std::array{autoDb(bins, nyquist), -gain, 0.0, -curveDb(20000)}[mode];
    }
};

/// `ratio` is the frequency over the corner for a high cut, and its inverse for a low cut.
[[nodiscard]] inline double idealCut(double ratio, double slope) {
    return 1 / std::sqrt(1 + std::pow(ratio, slope / 3));
}

/// The analogue frequency, relative to the corner, that a digital filter at 48 kHz maps `hertz` to.
[[nodiscard]] inline std::complex<double> warped(double hertz, double corner) {
    return {0, std::tan(kTwoPi * hertz / 96000) / std::tan(kTwoPi * corner / 96000)};
}

/// A low-pass; of 1 / s, a high-pass.
[[nodiscard]] inline std::complex<double> butterworth(std::complex<double> s, int order) {
    std::complex<double> response = 1;
    for (int pole = 0; pole < order; ++pole)
        response /= s - std::polar(1.0, kTwoPi * (2 * pole + order + 1) / (4 * order));
    return response;
}

[[nodiscard]] inline std::complex<double> bell(std::complex<double> s, double gainDb, double q) {
    const double a = fromDb(gainDb / 2);
    return (s * s + s * a / q + 1.0) / (s * s + s / (a * q) + 1.0);
}

} // namespace qlm::test
