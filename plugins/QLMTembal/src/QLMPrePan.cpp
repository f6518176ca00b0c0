/*
 * Works on the block in place, first on each channel alone and then across the two. Changed
 * parameters give an easer a new destination, every easer advances with every block, and a step is
 * skipped once its easer rests where it would alter nothing.
 */
#include "plugins/QLMTembal/src/QLMPrePan.h"

#include "externals/GenericAudio/QLMDecibels.h"

namespace qlm::tembal {

QLMPrePan::QLMPrePan(uint32_t maxFrames, double sampleRate)
    : mSwapEaser(maxFrames, sampleRate, kRampMs), mPreWork(kNumChannels, maxFrames) {
    mTrimEasers.fill(Ramp(maxFrames, sampleRate, kRampMs));
}

void QLMPrePan::process(const QLMParameterRecords& params, Block& block, uint32_t frames) {
    for (const Channel ch : {kLeft, kRight})
        trim(params, ch, block.channel(ch, frames));
    // Swapping comes last, so each trim and polarity belongs to an input, whichever side it ends
    // up on.
    swap(params, block, frames);
}

void QLMPrePan::trim(const QLMParameterRecords& params, Channel ch, std::span<double> samples) {
    const Pid level = ch == kLeft ? kLeftTrim : kRightTrim;
    const Pid polarity = ch == kLeft ? kLeftPolarity : kRightPolarity;
    Ramp& easer = mTrimEasers[ch];
    if (params.changed({level, polarity})) {
        const float gain = decibelsToGain(params.value(level));
        // One ramp carries both level and sign: inverted at 0 dB is -1.
        easer.setDestWithMinPerc(params.isOn(polarity) ? -gain : gain);
    }
    easer.vRamp(static_cast<uint32_t>(samples.size()));
    if (!easer.restsAt(1))
        vec::multiply(samples, samples, easer.operand());
}

void QLMPrePan::swap(const QLMParameterRecords& params, Block& block, uint32_t frames) {
    if (params.changed(kFlipLR))
        mSwapEaser.setDestWithMinPerc(params.isOn(kFlipLR) ? 1 : 0);
    mSwapEaser.vRamp(frames);
    if (mSwapEaser.restsAt(0))
        return;

    // Both outputs need both inputs, so the block is copied before the first output overwrites it.
    mPreWork.fill(block, frames);
    const auto left = mPreWork.channel(kLeft, frames);
    const auto right = mPreWork.channel(kRight, frames);
    vec::mix(block.channel(kLeft, frames), left, right, mSwapEaser.operand());
    vec::mix(block.channel(kRight, frames), right, left, mSwapEaser.operand());
}

} // namespace qlm::tembal
