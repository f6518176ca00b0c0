/*
 * Makes the modulator's control signals for each block, from a running phase to a smoothed
 * waveform. The first channel of mLFO receives the phase, is shifted to the beat and then copied
 * to the others with their offsets, after which each is shaped and filtered in place. The symmetry
 * and bias ramps are advanced in alignToBeat() and used again in shape(), so the order in
 * advance() matters.
 */
#include "plugins/QLMVuro/src/QLMVuroLFO.h"

#include <algorithm>
#include <cmath>

namespace qlm::vuro {
namespace {

constexpr double kLeastExponent = 0.1;
constexpr double kMostExponent = 100;
constexpr double kDegreesPerCycle = 360;
constexpr float kTwinCycles = 0.5F;

// The filter's cutoff is four times the rate but at least 80 Hz, so the lower limit holds up to a
// rate of 20 Hz.
constexpr double kCutoffPerRate = 4;
constexpr double kLowestCutoffHertz = 80;
constexpr double kFilterOrder = 2;
constexpr double kShortestFilterGlideMs = 100;
constexpr double kMsPerSecond = 1000;

/// Follows a delay in degrees, as the share of a cycle to add to the phase.
vec::Operand<float> advanceDelay(QLMEasingFloat<float>& easer, const QLMParameterRecords& parameters, Pid pid,
                                 uint32_t frames) {
    // A delay is added as the rest of the cycle, which keeps the phase from going negative: 90
    // degrees become 0.75, and 0 degrees become 1, a whole turn that vec::fraction() takes off
    // later.
    if (parameters.changed(pid))
        easer.setDestWithMin(1 - parameters.value(pid) / kDegreesPerCycle, frames);
    easer.vRamp(frames);
    return easer.operand();
}

} // namespace

// There are two signals per audio channel, the second half a cycle away. Symmetry stays one sample
// rate's reciprocal away from 0 and 1, so neither part of the cycle shrinks to nothing.
QLMVuroLFO::QLMVuroLFO(const StageFormat& format)
    : mFormat(format), mPhasor(format), mWaveform(format.maxFrames), mLFO(2 * format.numCh, format.maxFrames),
      mLFOFilters(1, format.maxFrames, format.sampleRate, true, 2 * format.numCh),
      mLeastSymmetry(1 / format.sampleRate),
      mSymmetryEaser(format.limitedEaser(mLeastSymmetry, 1 - mLeastSymmetry)),
      mBiasEaser(format.limitedEaser(kLeastExponent, kMostExponent, kMostExponent)),
      mWaveEaser(format.limitedEaser(0, 1)), mStereoPhaseEaser(format.easer()),
      mPhaseOffsetEaser(format.easer()), mDepthEaser(format.limitedEaser(0, 1)),
      mBeatPhase(format.maxFrames) {}

void QLMVuroLFO::advance(const QLMParameterRecords& parameters, std::optional<double> beat, uint32_t frames) {
    mPhasor.advance(mLFO.channel(0, frames), parameters, beat);
    alignToBeat(parameters, frames);
    spreadPhases(parameters, frames);
    shape(parameters, frames);
    mLFOFilters.process(mLFO, frames);
    advanceDepth(parameters, frames);
}

/// Shifts the cycle so that it begins half way up its rising edge, wherever symmetry and bias put that.
void QLMVuroLFO::alignToBeat(const QLMParameterRecords& parameters, uint32_t frames) {
    if (parameters.changed(kSymmetry))
        mSymmetryEaser.setDestWithMinPerc(
            std::clamp(parameters.value(kSymmetry) * kPerCent, mLeastSymmetry, 1 - mLeastSymmetry));
    if (parameters.changed(kBias))
        mBiasEaser.setDestWithMinPerc(biasExponent(parameters.value(kBias) * kPerCent));
    mSymmetryEaser.vRamp(frames);
    mBiasEaser.vRamp(frames);

    const auto phasor = mLFO.channel(0, frames);
    vec::add(phasor, phasor,
             mBeatPhase.derive(frames, beatPhase, mSymmetryEaser.operand(), mBiasEaser.operand()));
}

/// Makes every signal's phase from the first one's.
void QLMVuroLFO::spreadPhases(const QLMParameterRecords& parameters, uint32_t frames) {
    // The phase offset goes into the first channel before the copies are made, so it moves all
    // signals alike. The stereo phase then moves only the second channel.
    const auto left = mLFO.channel(0, frames);
    vec::add(left, left, advanceDelay(mPhaseOffsetEaser, parameters, kPhaseOffset, frames));
    if (mFormat.numCh == 2)
        vec::add(mLFO.channel(1, frames), left,
                 advanceDelay(mStereoPhaseEaser, parameters, kStereoPhase, frames));
    // The twins follow the plain signals: in stereo, channels 2 and 3 are channels 0 and 1 plus
    // half a cycle.
    for (uint32_t ch = 0; ch < mFormat.numCh; ++ch)
        vec::add(mLFO.channel(mFormat.numCh + ch, frames), mLFO.channel(ch, frames), kTwinCycles);
}

void QLMVuroLFO::shape(const QLMParameterRecords& parameters, uint32_t frames) {
    const bool waveChanged = parameters.changed(kWave);
    if (waveChanged)
        mWaveEaser.setDestWithMinPerc(parameters.value(kWave) * kPerCent);
    // The filter's cutoff depends on the rate and its glide time on both ramps, so it is set again
    // for as long as either is moving, and also after a jump of the rate.
    if (waveChanged || mWaveEaser.isRamping() || mPhasor.rateJumped() || mPhasor.rate().isRamping())
        updateLpFilt();
    mWaveEaser.vRamp(frames);

    mWaveform.setShape(mWaveEaser.operand(), mBiasEaser.operand(), frames);
    for (uint32_t index = 0; index < mLFO.numChannels(); ++index) {
        const auto signal = mLFO.channel(index, frames);
        // The offsets can push a phase past 1, so only the part within the cycle is kept, as 2.3
        // becomes 0.3, before it is warped and shaped.
        vec::fraction(signal, signal);
        warpPhases(signal, mSymmetryEaser.operand());
        mWaveform.shape(signal);
    }
}

void QLMVuroLFO::updateLpFilt() {
    // The filter glides for as long as the longer of the two ramps has left, but for at least 100
    // ms. With 9600 samples left at 48000 Hz that is 200 ms.
    const double samplesLeft = std::max(mPhasor.rate().remainingSamples(), mWaveEaser.remainingSamples());
    mLFOFilters.setGlideTime(
        std::max(samplesLeft / mFormat.sampleRate * kMsPerSecond, kShortestFilterGlideMs));
    const double cutoff = std::max(kCutoffPerRate * mPhasor.rate().current(), kLowestCutoffHertz);
    mLFOFilters.setCoefFromSpecs(cutoff, 0, 0, kFilterOrder, QLMBiquadType::kLowPass);
}

void QLMVuroLFO::advanceDepth(const QLMParameterRecords& parameters, uint32_t frames) {
    // At a rate of 0 the cycle stands still, so the depth ramps to 0 instead of holding the level
    // wherever the cycle stopped. mRateWasZero catches the change in both directions, which brings
    // the depth back even though its parameter has not changed. Otherwise the target is the square
    // root of the share: 25 percent gives 0.5.
    const bool rateIsZero = mPhasor.rate().current() == 0;
    if (parameters.changed(kDepth) || rateIsZero != mRateWasZero)
        mDepthEaser.setDestWithMinPerc(
            rateIsZero ? 0 : static_cast<float>(std::sqrt(parameters.value(kDepth) * kPerCent)));
    mRateWasZero = rateIsZero;
    mDepthEaser.vRamp(frames);
}

} // namespace qlm::vuro
