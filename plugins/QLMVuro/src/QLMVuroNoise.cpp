/*
 * Makes filtered white noise in a one-channel buffer and adds it to the audio under a gliding
 * gain. Only addShared moves that gain on, once per block; addSeparate reads the same ramp again,
 * because a second step would make the glide run too fast.
 */
#include "plugins/QLMVuro/src/QLMVuroNoise.h"

#include "externals/GenericAudio/QLMDecibels.h"

#include <algorithm>

namespace qlm::vuro {
namespace {

constexpr double kShelfHertz = 2400;
constexpr double kShelfDb = -24;
constexpr double kShelfSlope = 0.5;
/// What "Off" stands for: -144.49 dB.
constexpr double kOffGain = 5.963483198341264e-8;

double noiseGain(const QLMParameterRecords& parameters) {
    const float decibels = parameters.value(kTubeNoiseGain);
    // Only the exact minimum counts as off; anything above it is converted from decibels.
    const double gain = decibels == kParameters[kTubeNoiseGain].minimum ? kOffGain : decibelsToGain(decibels);
    // A color of 50 % halves the noise, and from 100 % up the factor stays at 1.
    return gain * std::min(parameters.value(kTubeColor) * kPerCent, 1.0);
}

} // namespace

QLMVuroNoise::QLMVuroNoise(const StageFormat& format)
    : mNoise(format.maxFrames), mNoiseBlock(1, format.maxFrames),
      mNoiseFilter(1, format.maxFrames, format.sampleRate, false), mNoiseGainEaser(format.easer(kGainRange)) {
    mNoiseFilter.setCoefFromSpecs(kShelfHertz, kShelfDb, kShelfSlope, 0, QLMBiquadType::kHighShelf);
}

void QLMVuroNoise::addShared(QLMAudioBuffer<float>& block, const QLMParameterRecords& parameters,
                             uint32_t frames) {
    if (parameters.changed({kTubeNoiseGain, kTubeColor}))
        mNoiseGainEaser.setDestWithMinPerc(noiseGain(parameters));
    mNoiseGainEaser.vRamp(frames);

    generate(frames);
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch)
        addTo(block.channel(ch, frames));
}

void QLMVuroNoise::addSeparate(QLMAudioBuffer<float>& block, uint32_t frames) {
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch) {
        // Each channel's noise overwrites the one before, which has already been added. One filter
        // runs on through all of them.
        generate(frames);
        addTo(block.channel(ch, frames));
    }
}

void QLMVuroNoise::generate(uint32_t frames) {
    mNoise.process(mNoiseBlock, frames, false);
    mNoiseFilter.process(mNoiseBlock, frames);
}

void QLMVuroNoise::addTo(std::span<float> samples) const {
    vec::multiplyAdd(samples, mNoiseBlock.channel(0, samples.size()), mNoiseGainEaser.operand(), samples);
}

} // namespace qlm::vuro
