#pragma once

#include "tests/support/Signals.h"
#include "tests/support/host/PlugInRig.h"

namespace qlm::test {

/// The tremolo's bundle with the tube, its hiss and the volume compensation off: the modulation alone.
class TremoloRig : public PlugInRig {
public:
    static constexpr double kRate = 48000;

    explicit TremoloRig(const RigOptions& options = {})
        : PlugInRig("VuroControl", options), mSampleRate(options.sampleRate) {
        set("Tube Color", 0).set("Volume Comp", "Off");
    }

    /// The gain of each channel over time, which is what a constant input comes out as.
    Channels gains(double seconds) { return render({std::vector<float>(size_t(seconds * mSampleRate), 1)}); }

private:
    double mSampleRate;
};

/// A Butterworth low-pass of order 1, 2 or 3, straight from the bilinear transform.
inline std::vector<double> lowPassed(std::vector<double> signal, double frequency, int order) {
    const double k = std::tan(std::numbers::pi * frequency / TremoloRig::kRate);
    const auto section = [&](std::array<double, 3> b, std::array<double, 3> a) {
        double z1 = 0, z2 = 0;
        for (double& sample : signal) {
            const double out = (b[0] * sample + z1) / a[0];
            z1 = b[1] * sample - a[1] * out + z2;
            z2 = b[2] * sample - a[2] * out;
            sample = out;
        }
    };
    const double damping = order == 2 ? std::numbers::sqrt2 : 1;
    if (order != 2)
        section({k, k, 0}, {k + 1, k - 1, 0});
    if (order != 1)
        section({k * k, 2 * k * k, k * k}, {1 + damping * k + k * k, 2 * k * k - 2, 1 - damping * k + k * k});
    return signal;
}

/// The oscillator by its formulas, in double precision. Fractions stand for percentages and degrees.
struct ModelLFO {
    double hertz = 4, wave = 0.5, symmetry = 0.5, exponent = 1, swing = 0, delay = 0, depth = 1;
    double startCycles = 0;

    [[nodiscard]] double levelAt(double cycles) const {
        const double pair = std::fmod(cycles, 2);
        const double swung = pair < 1 + swing ? pair / (1 + swing) : (pair - 1 - swing) / (1 - swing);
        const double phase = std::fmod(swung + symmetry * std::pow(0.5, 1 / exponent) + 2 - delay, 1);
        const double t =
            phase <= symmetry ? phase / (2 * symmetry) : 0.5 + (phase - symmetry) / (2 - 2 * symmetry);
        const double triangle = std::pow(2 * std::abs(t - std::round(t)), exponent);
        const double cosine = std::pow(0.5 - 0.5 * std::cos(kTwoPi * t), exponent);
        return wave < 0.5 ? std::lerp(triangle, cosine, 2 * wave)
                          : std::lerp(cosine, triangle > 0.5 ? 1.0 : 0.0, 2 * wave - 1);
    }

    [[nodiscard]] std::vector<double> gains(size_t frames = 48000) const {
        std::vector<double> gains(frames);
        for (size_t i = 0; i < frames; ++i)
            gains[i] =
                1 + std::sqrt(depth) * (levelAt(startCycles + hertz * (i + 1.0) / TremoloRig::kRate) - 1);
        return lowPassed(gains, 4 * std::max(hertz, 20.0), 2);
    }
};

/// The largest difference once the start is over: fades, glides and the tube's offset take 0.2 s.
[[nodiscard]] double settledDifference(const auto& a, const auto& b) {
    constexpr size_t kStart = 9600;
    return largestDifference(std::span(a).subspan(kStart), std::span(b).subspan(kStart));
}

} // namespace qlm::test
