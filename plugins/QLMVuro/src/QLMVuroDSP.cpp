/*
 * Passes each block in place through a chain of trims, noise, modulation and tube. The stages live
 * together in mStages, which init() fills and cleanup() empties, so process() and reset() may run
 * only between those two.
 */
#include "plugins/QLMVuro/src/QLMVuroDSP.h"

#include "externals/GenericAudio/QLMDecibels.h"

namespace qlm::vuro {
namespace {

// The limits come from the parameter table, so they follow a change of range there: -24 to 12 dB
// is a gain of about 0.06 to 4.
QLMEasingFloat<float> trimEaser(const StageFormat& format, Pid pid) {
    return format.limitedEaser(decibelsToGain(kParameters[pid].minimum),
                               decibelsToGain(kParameters[pid].maximum), kGainRange);
}

} // namespace

QLMVuroDSP::Stages::Stages(const StageFormat& format)
    : inputTrim(trimEaser(format, kInputTrim)), noise(format), lfo(format), modulator(format), tube(format),
      outputTrim(trimEaser(format, kOutputTrim)) {}

void QLMVuroDSP::init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
                      uint32_t oversampling) {
    QLMAbstractDSP::init(maxFrames, sampleRate, numChIn, numChOut, oversampling);
    mStages.emplace(StageFormat{maxFrames, sampleRate, numChOut});
}

void QLMVuroDSP::process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                         const AudioTimeStamp*) {
    auto& [inputTrim, noise, lfo, modulator, tube, outputTrim] = *mStages;
    out.fill(in, frames);
    applyTrim(inputTrim, kInputTrim, out, frames);
    // Shared noise goes in ahead of the modulator and is modulated with the signal, while separate
    // noise joins after the tube.
    noise.addShared(out, mParams, frames);
    // The LFO advances first because the modulator reads its signals for this block. It gets a
    // beat only while the host plays.
    lfo.advance(mParams, mIsPlaying ? std::optional(mBeat) : std::nullopt, frames);
    modulator.process(out, lfo, mParams, frames);
    tube.process(out, mParams, frames);
    noise.addSeparate(out, frames);
    applyTrim(outputTrim, kOutputTrim, out, frames);
}

void QLMVuroDSP::applyTrim(QLMEasingFloat<float>& easer, Pid pid, QLMAudioBuffer<float>& block,
                           uint32_t frames) const {
    if (mParams.changed(pid))
        easer.setDestWithMinPerc(decibelsToGain(mParams.value(pid)));
    easer.vRampMult(block, frames);
}

void QLMVuroDSP::reset() {
    mStages->noise.reset();
    mStages->lfo.reset();
    mStages->modulator.reset();
    mStages->tube.reset();
}

void QLMVuroDSP::cleanup() {
    mStages.reset();
    QLMAbstractDSP::cleanup();
}

} // namespace qlm::vuro
