/*
 * Processes stereo as mid and side: the input is encoded if it is left and right, shaped in
 * mid/side form, and decoded again unless mid/side output is wanted. One work block is changed in
 * place by each step in turn, so the order of the calls in process is part of the sound. Most
 * steps set a new target only when a parameter has changed, but advance their ramps in every
 * block. Mutes, solos and listening act through the strips' gains. The stages are built in init,
 * which must come before process and reset.
 */
#include "plugins/QLMUx40/src/QLMUx40DSP.h"

#include "plugins/common/QLMPeakMeter.h"
#include "plugins/common/QLMRateScaling.h"

namespace qlm::ux40 {
namespace {

constexpr uint32_t kFIRLength = 1024;
constexpr double kRampMs = 150;

// These lists must name each parameter that midGain and sideGain read, or a change to one would
// leave the old gain in place. The frequency and strength of the mono bass are in the side's list
// alone, as only sideGain reads them.
constexpr QLMParameterList kMidGainPids{kMidGain,     kMidMute,         kSideSolo,
                                        kStereoWidth, kStereoWidthMode, kMonoBelowListen};
constexpr QLMParameterList kSideGainPids{kSideGain,        kSideMute,         kMidSolo,
                                         kStereoWidth,     kStereoWidthMode,  kMonoBelowFreq,
                                         kMonoBelowListen, kMonoBelowStrength};

} // namespace

QLMUx40DSP::Strip::Strip(uint32_t maxFrames, double sampleRate, uint32_t firLength)
    : gain(maxFrames, sampleRate, kRampMs), panner(maxFrames, sampleRate),
      tilt(maxFrames, sampleRate, 1, firLength) {}

void QLMUx40DSP::init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
                      uint32_t oversampling) {
    QLMAbstractDSP::init(maxFrames, sampleRate, numChIn, numChOut, oversampling);
    const uint32_t firLength = firLengthFor(sampleRate, kFIRLength);

    mWork = Block(2, maxFrames);
    mScratch = Block(2, maxFrames);
    mEncoder.emplace(maxFrames, sampleRate);
    for (auto& strip : mStrips)
        strip.emplace(maxFrames, sampleRate, firLength);
    mFlipEaser = mMonoEaser = QLMEasingFloat<double>(maxFrames, sampleRate, kRampMs);
    mWidth.emplace(maxFrames, sampleRate, firLength);
    mMonoBelow.emplace(maxFrames, sampleRate);
    mOutputFade.emplace(maxFrames, sampleRate);

    mScope.emplace(maxFrames, sampleRate, *mMeterStore);
    mScopeWork = QLMAudioBuffer<float>(2, maxFrames);
    // The meters read the floor until the first block has been measured.
    mMeteringResult.setValue(kMidPeak, kMeterFloorDb);
    mMeteringResult.setValue(kSidePeak, kMeterFloorDb);
}

void QLMUx40DSP::reset() {
    for (auto& strip : mStrips)
        strip->tilt.filter().reset();
    mWidth->reset();
    mMonoBelow->reset();
    mScope->clear();
}

void QLMUx40DSP::process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                         const AudioTimeStamp*) {
    mWork.fill(in, frames);
    process_encode(mWork, frames);
    process_gains(mWork, frames);
    // The flip comes before the pan, so it mirrors the source and leaves the directions of the pan
    // controls as they are.
    process_flip(mWork, frames);
    process_pan(mWork, frames);
    process_tiltEQ(mWork, frames);
    mWidth->process(mParams, mWork, frames);
    mMonoBelow->process(mParams, mWork, frames);
    // Measured before decoding, so these two meters show mid and side in either output mode.
    process_levelMetering(mWork, frames);
    process_decode(mWork, frames);
    process_mono(mWork, frames);
    out.fill(mWork, frames);
    process_stereoMetering(out, frames);
}

void QLMUx40DSP::process_encode(Block& block, uint32_t frames) {
    // Input that is already mid and side must not be encoded a second time.
    if (mParams.changed(kInputMode))
        mEncoder->setEncoding(mParams.choice<ChannelMode>(kInputMode) == ChannelMode::kLeftRight);
    mEncoder->encode(block, frames);
}

double QLMUx40DSP::faderGain(Pid pid) const {
    // The bottom of a fader means silence, not the small gain that its decibels would give.
    return mParams.value(pid) == kParameters[pid].minimum ? 0 : decibelsToGain(mParams.value(pid));
}

double QLMUx40DSP::midGain() const {
    // The mid falls silent for the other channel's solo, not for its own; sideGain mirrors this
    // with the mid's solo.
    if (mParams.isOn(kMidMute) || mParams.isOn(kSideSolo) || mParams.isOn(kMonoBelowListen))
        return 0;
    return faderGain(kMidGain) * QLMWidth::midGain(mParams.choice<WidthMode>(kStereoWidthMode),
                                                   mParams.value(kStereoWidth) / 100.0);
}

double QLMUx40DSP::sideGain() const {
    const bool listening = mParams.isOn(kMonoBelowListen);
    // At the top of its range, "Mono", the frequency removes the whole side. Listening is exempt,
    // because there the side is what is to be heard.
    const bool allMono = mParams.value(kMonoBelowFreq) >= kParameters[kMonoBelowFreq].maximum && !listening;
    if (mParams.isOn(kSideMute) || mParams.isOn(kMidSolo) || allMono)
        return 0;
    const double gain = faderGain(kSideGain) * QLMWidth::sideGain(mParams.choice<WidthMode>(kStereoWidthMode),
                                                                  mParams.value(kStereoWidth) / 100.0);
    // The low-pass used for listening is designed without the strength, so it is applied here: at
    // 50 % what is heard is half as loud.
    return listening ? gain * mParams.value(kMonoBelowStrength) / 100 : gain;
}

void QLMUx40DSP::process_gains(Block& block, uint32_t frames) {
    if (mParams.changed(kMidGainPids))
        mStrips[kMid]->gain.setDestWithMinPerc(midGain());
    if (mParams.changed(kSideGainPids))
        mStrips[kSide]->gain.setDestWithMinPerc(sideGain());
    for (const Channel ch : {kMid, kSide}) {
        mStrips[ch]->gain.vRamp(frames);
        vec::multiply(block.channel(ch, frames), block.channel(ch, frames), mStrips[ch]->gain.operand());
    }
}

/// Negating the side exchanges left and right.
void QLMUx40DSP::process_flip(Block& block, uint32_t frames) {
    // The ramp between 1 and -1 passes through 0, so halfway through a flip the side is gone and
    // the sound is mono.
    if (mParams.changed(kFlipLR))
        mFlipEaser.setDestWithMinPerc(mParams.isOn(kFlipLR) ? -1 : 1);
    mFlipEaser.vRamp(frames);
    vec::multiply(block.channel(kSide, frames), block.channel(kSide, frames), mFlipEaser.operand());
}

/// Mid and side are each decoded on their own, panned, summed and encoded again. A soloed one stays centred.
void QLMUx40DSP::process_pan(Block& block, uint32_t frames) {
    const auto follow = [this](Channel ch, Pid pan, Pid solo) {
        // The solo is watched as well as the pan, since leaving solo must bring back a position
        // that has not itself changed.
        if (mParams.changed({pan, solo}))
            mStrips[ch]->panner.setPosition(mParams.isOn(solo) ? 0 : mParams.value(pan) / 100.0);
    };
    follow(kMid, kMidPan, kMidSolo);
    follow(kSide, kSidePan, kSideSolo);

    // The mid is copied out first, because the next step overwrites its channel with the side.
    // Negating the side in place must come last, after it has been copied to the left.
    for (uint32_t ch = 0; ch < 2; ++ch)
        vec::copy(mScratch.channel(ch, frames), block.channel(kMid, frames));
    vec::copy(block.channel(0, frames), block.channel(kSide, frames));
    vec::multiply(block.channel(1, frames), block.channel(kSide, frames), -1);

    mStrips[kMid]->panner.process(mScratch, frames);
    mStrips[kSide]->panner.process(block, frames);

    for (uint32_t ch = 0; ch < 2; ++ch)
        vec::add(block.channel(ch, frames), block.channel(ch, frames), mScratch.channel(ch, frames));
    // The factor of 0.5 undoes the doubling of sum and difference. With panners that change
    // nothing, a mid of 0.6 and a side of 0.2 make 0.8 and 0.4, which come back as 0.6 and 0.2.
    sumAndDifference(block, frames, 0.5);
}

void QLMUx40DSP::process_tiltEQ(Block& block, uint32_t frames) {
    for (const Channel ch : {kMid, kSide}) {
        const auto [gain, low, high, mode] = kTiltPids[ch];
        QLMTiltEQ& tilt = mStrips[ch]->tilt;
        // The tilt is told of changes but decides itself whether to take a curve now. The filter
        // below runs in each block, with or without a new one.
        if (tilt.wantsCurve(mParams.changed({gain, low, high, mode})))
            tilt.setCurve({mParams.value(gain), mParams.value(low), mParams.value(high),
                           mParams.choice<QLMLoudnessMode>(mode)});
        tilt.filter().performFir(block.channel(ch, frames));
    }
}

void QLMUx40DSP::process_levelMetering(const Block& block, uint32_t frames) {
    mMeteringResult.setValue(kMidPeak, meterLevel(vec::peak(block.channel(kMid, frames))));
    mMeteringResult.setValue(kSidePeak, meterLevel(vec::peak(block.channel(kSide, frames))));
}

void QLMUx40DSP::process_decode(Block& block, uint32_t frames) {
    const bool wantsMS = mParams.choice<ChannelMode>(kOutputMode) == ChannelMode::kMidSide;
    // Asked again in each block until the switch is granted. Until then mOutputMS, not the
    // parameter, tells what the output carries.
    if (wantsMS != mOutputMS)
        mOutputFade->requestSwitch();
    if (mOutputFade->takeSwitch()) {
        mOutputMS = wantsMS;
        // Points gathered in the old mode are dropped at the switch.
        mScope->clear();
    }
    mOutputFade->advance(frames);
    mOutputFade->process(block, frames);
    // No halving here, as the encoded form already carries it: 0.6 and 0.2 give 0.8 and 0.4.
    if (!mOutputMS)
        sumAndDifference(block, frames, 1);
}

/// The side alone decodes to opposite polarities, so it is heard from the left channel on both sides instead.
void QLMUx40DSP::process_mono(Block& block, uint32_t frames) {
    if (mParams.changed({kSideSolo, kMonoBelowListen}))
        mMonoEaser.setDestWithMinPerc(mParams.isOn(kSideSolo) || mParams.isOn(kMonoBelowListen) ? 1 : 0);
    // The ramp is advanced before the early return, or it could never leave 0.
    const auto blend = mMonoEaser.vRamp(frames);
    if (mMonoEaser.restsAt(0))
        return;
    const auto left = block.channel(0, frames);
    // The right channel goes first, while the left is still untouched. The left is then faded with
    // itself, which changes nothing at either end but gives it the same treatment as the right on
    // the way.
    dipCrossfade<double>(block.channel(1, frames), left, blend);
    dipCrossfade<double>(left, left, blend);
}

/// The goniometer shows left and right in either output mode.
void QLMUx40DSP::process_stereoMetering(const QLMAudioBuffer<float>& out, uint32_t frames) {
    // Decoded in a separate buffer, so that the output itself stays mid and side.
    if (mOutputMS) {
        mScopeWork.fill(out, frames);
        sumAndDifference(mScopeWork, frames, 1);
    }
    mScope->append(mOutputMS ? mScopeWork : out, frames, mMeteringResult);
}

} // namespace qlm::ux40
