/*
 * Computes normalised second-order sections from a frequency, a gain and a Q, slope or order. Each
 * entry point first turns hertz into a held angular frequency, then fills in the coefficients of
 * one filter form. High-pass and high-shelf filters have no formulas of their own: they are
 * designed as their low counterparts at the mirrored frequency and then reflected.
 */
#include "externals/GenericAudio/QLMBiquadDesign.h"

#include "externals/GenericAudio/QLMDecibels.h"
#include "platform/system/Assert.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace qlm::biquad {

namespace {

using std::numbers::pi;

constexpr double kLowestFrequency = 0.01;
constexpr double kHighestOfNyquist = 0.99;
constexpr double kLowestQ = 0.01;
constexpr double kHighestShelfQ = 100;

/// Radians per sample.
double angularFrequency(double frequency, double sampleRate) {
    // At 48000 Hz the range is 0.01 to 23760 Hz. It keeps the angle strictly between 0 and pi,
    // where the sine is above 0 and the tangent of half the angle is finite.
    const double held = std::clamp(frequency, kLowestFrequency, kHighestOfNyquist * sampleRate / 2);
    return 2 * pi * static_cast<float>(held) / sampleRate;
}

Section normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    const double scale = 1 / a0;
    return {b0 * scale, b1 * scale, b2 * scale, a1 * scale, a2 * scale};
}

/// Reflects a response about a quarter of the sample rate: low-pass to high-pass, low to high shelf.
Section mirrored(Section s) {
    // Replacing z by -z changes the sign of the odd coefficients only.
    return {s.b0, -s.b1, s.b2, -s.a1, s.a2};
}

double alphaFor(double w0, double q) {
    return std::sin(w0) / (2 * std::max(q, kLowestQ));
}

Section lowShelfAt(double w0, double gainDb, double slope) {
    // The gain of half the decibels. The shelf reaches a squared at 0 Hz and 1 at half the sample
    // rate.
    const double a = decibelsToGain(gainDb / 2);
    const double inverseQSquared = (a + 1 / a) * (1 / std::max(slope, kLowestQ) - 1) + 2;
    // A slope of 1 gives 2, a Q of about 0.71. Steeper ones can go below zero: with a = 2 and a
    // slope of 10 the sum is 2.5 * -0.9 + 2 = -0.25, which has no real root, so Q is held at 100.
    const double inverseQ = std::sqrt(std::max(inverseQSquared, 1 / (kHighestShelfQ * kHighestShelfQ)));
    const double width = std::sqrt(a) * std::sin(w0) * inverseQ;
    const double c = std::cos(w0);
    const double top = (a + 1) - (a - 1) * c;
    const double bottom = (a + 1) + (a - 1) * c;
    return normalised(a * (top + width), 2 * a * ((a - 1) - (a + 1) * c), a * (top - width), bottom + width,
                      -2 * ((a - 1) + (a + 1) * c), bottom - width);
}

void butterworthLowPass(std::span<Section> sections, uint32_t order, double w0, double resonanceDb) {
    const double k = std::tan(w0 / 2);
    const double kk = k * k;
    const uint32_t pairs = order / 2;
    // An odd order ends with a first-order section after the pairs: order 5 has pairs in sections
    // 0 and 1 and this one in section 2.
    if (order % 2 != 0)
        sections[pairs] = normalised(k, k, 0, k + 1, k - 1, 0);
    // Orders 0 and 1 stop here, before the division by the number of pairs.
    if (pairs == 0)
        return;

    // The pairs share the resonance equally, at 6 dB to a doubling.
    const double resonance = resonanceDb == 0 ? 1 : std::exp2(resonanceDb / 6 / pairs);
    // Pair n is damped by 2 sin((2n + 1) pi / (2 order)). A glide designs on every sample, so each
    // sine comes from the two before it.
    double sine = std::sin(pi / (2 * order));
    // This is the sine one step before the first. For order 4 the first sine is 0.383 and turn is
    // 1.414, so the next is 1.414 * 0.383 + 0.383 = 0.924, the sine of 3 pi / 8.
    double previous = -sine;
    const double turn = 2 - 4 * sine * sine;
    for (Section& section : sections.first(pairs)) {
        const double damping = 2 * sine / resonance;
        section = normalised(kk, 2 * kk, kk, 1 + damping * k + kk, 2 * kk - 2, 1 - damping * k + kk);
        previous = std::exchange(sine, turn * sine - previous);
    }
}

} // namespace

void butterworth(std::span<Section> sections, Pass pass, uint32_t order, double frequency, double resonanceDb,
                 double sampleRate) {
    QLM_ASSERT(sectionsFor(order) <= sections.size());
    const double w0 = angularFrequency(frequency, sampleRate);
    // A high-pass at 6000 Hz and a 48000 Hz rate is designed as a low-pass at 18000 Hz, and the
    // reflection about 12000 Hz brings it back to 6000.
    butterworthLowPass(sections, order, pass == Pass::kLow ? w0 : pi - w0, resonanceDb);
    if (pass == Pass::kHigh)
        std::ranges::transform(sections.first(sectionsFor(order)), sections.begin(), mirrored);
}

Section lowShelf(double frequency, double gainDb, double slope, double sampleRate) {
    return lowShelfAt(angularFrequency(frequency, sampleRate), gainDb, slope);
}

Section highShelf(double frequency, double gainDb, double slope, double sampleRate) {
    return mirrored(lowShelfAt(pi - angularFrequency(frequency, sampleRate), gainDb, slope));
}

Section peak(double frequency, double gainDb, double q, double sampleRate) {
    const double w0 = angularFrequency(frequency, sampleRate);
    const double a = decibelsToGain(gainDb / 2);
    const double alpha = alphaFor(w0, q);
    const double middle = -2 * std::cos(w0);
    // At 0 dB a is 1, so numerator and denominator are equal and the section passes the signal
    // unchanged.
    return normalised(1 + alpha * a, middle, 1 - alpha * a, 1 + alpha / a, middle, 1 - alpha / a);
}

Section lowPass(double frequency, double q, double sampleRate) {
    const double w0 = angularFrequency(frequency, sampleRate);
    const double alpha = alphaFor(w0, q);
    const double c = std::cos(w0);
    // Both coefficient sums are 2 * (1 - c), so the gain at 0 Hz is 1 whatever the Q.
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

} // namespace qlm::biquad
