/*
 * Finds the offset that keeps music equally loud through an equaliser curve. The constructor fixes
 * a weight for each frequency bin; offsetDb() then compares the weighted power of a flat spectrum
 * with that of the shaped one, using member vectors as scratch space, so one object serves one
 * call at a time.
 */
#include "plugins/common/QLMLoudnessWeighting.h"

#include "externals/GenericAudio/QLMDecibels.h"
#include "platform/audio/Vector.h"

#include <algorithm>
#include <numeric>

namespace qlm {
namespace {

/// Two roll-offs in the bass and one in the treble, over a spectrum that falls from 20 Hz on.
double powerWeight(double hertz) {
    const double f = std::max(hertz, 1.0);
    const auto rollOff = [](double ratio, double exponent) { return 1 / (1 + std::pow(ratio, exponent)); };
    return rollOff(63 / f, 2.7) * rollOff(500 / f, 2) * rollOff(f / 5000, 4.8) * rollOff(f / 20, 2);
}

} // namespace

std::vector<double> binFrequencies(uint32_t count, double sampleRate) {
    std::vector<double> frequencies(count);
    // Four bins at 48000 Hz lie at 0, 6000, 12000 and 18000.
    for (uint32_t bin = 0; bin < count; ++bin)
        frequencies[bin] = bin * sampleRate / (2 * count);
    return frequencies;
}

QLMLoudnessWeighting::QLMLoudnessWeighting(uint32_t count, double sampleRate)
    : mFrequencies(binFrequencies(count, sampleRate)), mWeights(count), mHeard(count), mPower(count) {
    std::ranges::transform(mFrequencies, mWeights.begin(), powerWeight);
}

double QLMLoudnessWeighting::offsetDb(std::span<const double> curveDb, std::span<const double> passband) {
    vec::multiply(mHeard, mWeights, passband.empty() ? vec::Operand(1.0) : vec::Operand<double>(passband));
    // Twice the nepers, because this is power and not gain: 10 dB becomes a factor of 10.
    vec::multiply(mPower, curveDb, 2 * kNepersPerDecibel);
    vec::exp(mPower, mPower);

    const double flat = std::reduce(mHeard.begin(), mHeard.end());
    const double shaped = vec::dot(mHeard, mPower);
    // The ratio is one of powers but is converted as a gain, hence the half: a curve of 10 dB
    // throughout gives 0.1, then -20 dB, then an offset of -10.
    return flat > 0 && shaped > 0 ? gainToDecibels(flat / shaped) / 2 : 0;
}

} // namespace qlm
