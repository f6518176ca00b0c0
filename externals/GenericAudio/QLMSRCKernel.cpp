/*
 * Designs the converter's low-pass filter. `renderKernel` looks up the band edges, scales them
 * from the lower rate's Nyquist frequency to that of the rate the taps run at, estimates a length
 * and draws a windowed sinc. For minimum phase, that sinc is then reworked through its log
 * spectrum. The work is done in double precision up to the last copy.
 */
#include "externals/GenericAudio/QLMSRCKernel.h"

#include "externals/GenericAudio/QLMFR2FIR.h"
#include "externals/GenericAudio/QLMKaiser.h"
#include "platform/audio/Vector.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace qlm {
namespace {

constexpr double kMinimumPhaseExtraDb = 12;
constexpr uint32_t kCepstrumPadding = 8;
constexpr double kMagnitudeLimit = 1e15; ///< 300 dB

/// The edges are fractions of the lower rate's Nyquist frequency.
struct Bands {
    double stopbandDb, passEdge, stopEdge;
};

Bands bandsFor(QLMSRCQuality quality, double lowerRate) {
    switch (quality) {
    case QLMSRCQuality::kRealTime: // flat to 20 kHz
        // At 48000 the pass band ends at 40000 / 48000 = 0.833; at 96000 the floor of 0.8 holds.
        // With a stop edge of 1.08, what lies between 1 and 1.08 can fold back to between 0.92 and
        // 1.
        return {126, lowerRate >= 44100 ? std::max(0.8, 40000 / lowerRate) : 0.93, 1.08};
    case QLMSRCQuality::kGood:
        return {162, 0.93, 1.02};
    case QLMSRCQuality::kBetter:
        return {168, 0.93, 1.01};
    case QLMSRCQuality::kHigh:
        return {186, 0.93, 1.01};
    case QLMSRCQuality::kBest:
        return {192, 0.93, 0.997};
    }
    return {186, 0.93, 1.0};
}

/// Kaiser's estimate, rounded up so that the delay is a whole number of samples at the lower rate.
size_t kernelLength(QLMSRCRatio ratio, double stopbandDb, double halfTransition) {
    const double period = 2.0 * (ratio.isRational() ? ratio.down : ratio.factor());
    // At large ratios the subtraction would make the width negative; the floor of 1 keeps the
    // length positive.
    const double width = std::max((stopbandDb - 6 * ratio.factor() - 7.95) / 14.36, 1.0);
    // Good quality at 2:1 in linear phase has a width of 9.89 and a half transition of 0.0225.
    // 9.89 / 0.0225 / 4 is 109.9, so 110 periods of 4 give 440. The period is even, so `| 1` adds
    // the middle tap: 441.
    return static_cast<size_t>(std::ceil(width / halfTransition / period) * period) | 1;
}

std::vector<double> windowedSinc(size_t length, double cutoff, double stopbandDb) {
    const double beta = (stopbandDb - 8.7) * 0.1102;
    const double scale = cutoff / besselI0(beta);
    const double middle = static_cast<double>(length - 1) / 2;

    std::vector<double> taps(length);
    for (size_t index = 0; index < length; ++index) {
        const auto i = static_cast<double>(index);
        const double x = (i - middle) * cutoff * std::numbers::pi;
        // The length is odd, so the middle tap has x at exactly 0, where the quotient would be 0 /
        // 0.
        const double sinc = x == 0 ? 1 : std::sin(x) / x;
        // The root over `middle` runs from 0 at the ends to 1 at the middle, where the Bessel
        // terms cancel and the tap equals `cutoff`.
        taps[index] = sinc * scale * besselI0(beta * std::sqrt((2 * middle - i) * i) / middle);
    }
    return taps;
}

/// Linear phase to minimum phase, keeping the magnitude.
void lp2mp(std::vector<double>& taps) {
    // The padding keeps the cepstrum, which is longer than the taps, from wrapping onto itself:
    // 441 taps take 8 * 512 = 4096 points.
    const uint32_t size = kCepstrumPadding * std::bit_ceil(static_cast<uint32_t>(taps.size()));
    std::vector<double> re = taps;
    std::vector<double> im(size);
    re.resize(size);
    QLMDFT<double>(size, true).process(re, {}, re, im);

    QLMFR2FIR<double> design(size);
    const auto logMagnitude = design.logMagnitude();
    // Clamped because the logarithm of an empty bin would be minus infinity.
    for (size_t bin = 0; bin < logMagnitude.size(); ++bin)
        logMagnitude[bin] =
            std::log(std::clamp(std::hypot(re[bin], im[bin]), 1 / kMagnitudeLimit, kMagnitudeLimit));
    design.calc(re);
    vec::copy(taps, re);
}

} // namespace

std::vector<float> renderKernel(QLMSRCRatio ratio, double lowerRate, QLMSRCQuality quality,
                                QLMSRCFilterType type) {
    const bool minimumPhase = type == QLMSRCFilterType::kMinimumPhase;
    const Bands bands = bandsFor(quality, lowerRate);
    // The extra goes into both the length and the window's shape.
    const double stopbandDb = bands.stopbandDb + (minimumPhase ? kMinimumPhaseExtraDb : 0);
    const double oversampling = std::max(ratio.up, ratio.down);
    const double cutoff = (bands.passEdge + bands.stopEdge) / 2 / oversampling;

    auto taps = windowedSinc(kernelLength(ratio, stopbandDb, bands.stopEdge / oversampling - cutoff), cutoff,
                             stopbandDb);
    if (minimumPhase)
        lp2mp(taps);
    // Linear-phase taps are symmetric, so the reversal matters for minimum phase alone.
    return {taps.rbegin(), taps.rend()};
}

} // namespace qlm
