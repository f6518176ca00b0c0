/*
 * Adds up the rate into a position within a pair of cycles, one value per sample. In each block
 * the rate is settled first, then the position may be replaced by the one that the host's beat
 * implies, and the samples count on from there. Swing bends only the output, so the stored
 * position stays even.
 */
#include "plugins/QLMVuro/src/QLMVuroPhasor.h"

#include "plugins/QLMVuro/src/QLMVuroNotes.h"
#include "plugins/QLMVuro/src/QLMVuroWaveform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qlm::vuro {
namespace {

/// By the value of "Rate Multiplier".
constexpr std::array<double, 8> kRateMultipliers{0.25, 0.5, 1, 2, 4, 8, 16, 32};
constexpr int kCyclesPerPair = 2;
/// Smaller changes of rate glide for proportionally less time.
constexpr double kRateRangeHertz = 20;
/// The short cycle of a pair never quite vanishes.
constexpr float kMostSwing = 0.999F;

bool followsNote(const QLMParameterRecords& parameters) {
    return parameters.choice<RateMode>(kRateMode) == RateMode::kBPM;
}

double noteLength(const QLMParameterRecords& parameters) {
    return kNoteLengths[parameters.choice(kNote)];
}

double multiplier(const QLMParameterRecords& parameters) {
    return kRateMultipliers[parameters.choice(kRateMultiplier)];
}

/// The share of a pair that its first cycle takes.
float swingSplit(const QLMParameterRecords& parameters) {
    const auto swing = static_cast<float>(parameters.value(kSwing) * kPerCent);
    // A swing of 50 % gives 0.75, three quarters of the pair for the first cycle. The clamp keeps
    // the result off 0 and 1, where warpPhases would divide by zero.
    return (1 + std::clamp(swing, -kMostSwing, kMostSwing)) / kCyclesPerPair;
}

} // namespace

QLMVuroPhasor::QLMVuroPhasor(const StageFormat& format)
    : mSampleRate(format.sampleRate), mRateEaser(format.limitedEaser(0, std::numeric_limits<float>::max())),
      mPhases(format.maxFrames) {}

void QLMVuroPhasor::advance(std::span<float> phasor, const QLMParameterRecords& parameters,
                            std::optional<double> beat) {
    updateRate(parameters);
    if (beat && followsNote(parameters) && parameters.choice<TempoSync>(kTempoSync) == TempoSync::kSynced)
        lockToBeat(parameters, *beat);
    accumulate(phasor);
    warpPhases(phasor, swingSplit(parameters));
    vec::multiply(phasor, phasor, kCyclesPerPair);
}

void QLMVuroPhasor::updateRate(const QLMParameterRecords& parameters) {
    mRateJumped = followsNote(parameters) && parameters.changed({kRateMode, kNote, kTempo, kRateMultiplier});
    if (mRateJumped) {
        // Quarter notes at a tempo of 120 and a multiplier of 1 give 2 Hz.
        mRateEaser.jumpTo(notesPerSecond(parameters.value(kTempo), noteLength(parameters)) *
                          multiplier(parameters));
    } else if (!followsNote(parameters) && parameters.changed({kRateMode, kRate, kRateMultiplier})) {
        const double target = parameters.value(kRate) * multiplier(parameters);
        // Going from 2 to 7 Hz takes a quarter of the glide, 37.5 ms; going from 2 to 62 Hz takes
        // all 150 ms.
        mRateEaser.setRampTime(kGlideMs, std::max(kRateRangeHertz, std::abs(mRateEaser.current() - target)));
        mRateEaser.setDestWithMinPerc(target);
    }
}

/// A pair starts at beat 0.
void QLMVuroPhasor::lockToBeat(const QLMParameterRecords& parameters, double beat) {
    const double pairs =
        multiplier(parameters) * beat / (noteLength(parameters) * kBeatsPerWholeNote * kCyclesPerPair);
    // For quarter notes and a multiplier of 1, beat 5 is 2.5 pairs, so the phase is 0.5. Rounding
    // down also suits beats before 0: -0.25 pairs become 0.75.
    mPhase = pairs - std::floor(pairs);
}

void QLMVuroPhasor::accumulate(std::span<float> pairPhase) {
    const auto frames = static_cast<int32_t>(pairPhase.size());
    const auto phases = std::span(mPhases).first(frames);
    const auto rates = mRateEaser.vRamp(frames);
    const double stepPerHertz = 1 / (kCyclesPerPair * mSampleRate);

    double phase = mPhase;
    if (mRateEaser.isRamping()) {
        for (int32_t i = 0; i < frames; ++i)
            phases[i] = phase += rates[i] * stepPerHertz;
    } else {
        // Multiplying from the start of the block avoids the rounding errors that a running sum
        // gathers.
        const double step = mRateEaser.current() * stepPerHertz;
        for (int32_t i = 0; i < frames; ++i)
            phases[i] = phase + (i + 1) * step;
    }
    vec::fraction(phases, phases);
    vec::copy(pairPhase, phases);
    // The next block begins one step after this wrapped phase. There must be at least one frame.
    mPhase = phases.back();
}

} // namespace qlm::vuro
