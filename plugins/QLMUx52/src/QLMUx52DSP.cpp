/*
 * Runs each block through the tilt's FIR filter, the two cuts and the output gain, then meters the
 * result. The tilt and the gain work on the float output buffer, while the cuts work on a double
 * copy of it. The two cuts depend on each other when they are listened to, so the high cut has to
 * be processed before the low cut. init() creates the stages, and process() needs them to exist.
 */
#include "plugins/QLMUx52/src/QLMUx52DSP.h"

#include "plugins/common/QLMPeakMeter.h"
#include "plugins/common/QLMRateScaling.h"

namespace qlm::ux52 {
namespace {

constexpr uint32_t kFIRLength = 2048;
constexpr double kGainRampMs = 150;

// The filters' ranges and slopes belong here although the tilt comes before the cuts: its loudness
// compensation reads them through mPassband. The cuts' resonance and listen parameters are not in
// the list.
constexpr QLMParameterList kTiltPids{kTiltGain,       kTiltRangeLow,    kTiltRangeHigh,  kTiltLoudnessMode,
                                     kFilterRangeLow, kFilterRangeHigh, kFilterSlopeLow, kFilterSlopeHigh};

} // namespace

void QLMUx52DSP::init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
                      uint32_t oversampling) {
    QLMAbstractDSP::init(maxFrames, sampleRate, numChIn, numChOut, oversampling);
    mCutWork = QLMAudioBuffer<double>(numChOut, maxFrames);
    mDryCopy = QLMAudioBuffer<double>(numChOut, maxFrames);
    const uint32_t firLength = firLengthFor(sampleRate, kFIRLength);
    // The old tilt holds a pointer to the old passband, and emplace() destroys that passband, so
    // the tilt has to go first when init() runs again.
    mTiltEQ.reset();
    mPassband.emplace(mParams, firLength / 2);
    mTiltEQ.emplace(maxFrames, sampleRate, numChOut, firLength, &*mPassband);
    mHighCut.emplace(kHighCut, maxFrames, sampleRate, numChOut);
    mLowCut.emplace(kLowCut, maxFrames, sampleRate, numChOut);
    mOutputGainEaser = QLMEasingFloat<float>(maxFrames, sampleRate, kGainRampMs);
    mMeteringResult.setValue(kOutputPeak, kMeterFloorDb);
}

void QLMUx52DSP::process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                         const AudioTimeStamp*) {
    out.fill(in, frames);
    process_tiltEQ(out, frames);

    // Both cuts are updated before either is processed, because each step below asks about the
    // listening state of both.
    mHighCut->update(mParams, frames);
    mLowCut->update(mParams, frames);
    mCutWork.fill(out, frames);
    if (listensToBoth())
        mDryCopy.fill(mCutWork, frames);
    process_highCut(mCutWork, frames);
    process_lowCut(mCutWork, frames);
    out.fill(mCutWork, frames);

    process_output(out, frames);
}

void QLMUx52DSP::process_tiltEQ(QLMAudioBuffer<float>& block, uint32_t frames) {
    if (mTiltEQ->wantsCurve(mParams.changed(kTiltPids)))
        mTiltEQ->setCurve({mParams.value(kTiltGain), mParams.value(kTiltRangeLow),
                           mParams.value(kTiltRangeHigh),
                           mParams.choice<QLMLoudnessMode>(kTiltLoudnessMode)});
    mTiltEQ->filter().performFir(block, frames);
}

void QLMUx52DSP::process_highCut(QLMAudioBuffer<double>& block, uint32_t frames) {
    if (!mHighCut->isOff()) {
        mHighCut->process(block, frames, true);
    } else if (mHighCut->isListening()) {
        // A cut that is off takes nothing away, so listening to what it removes gives silence.
        block.clear(frames);
    } else {
        mHighCut->applyFade(block, frames);
    }
}

void QLMUx52DSP::process_lowCut(QLMAudioBuffer<double>& block, uint32_t frames) {
    if (mLowCut->isOff()) {
        // The block is left alone if the high cut is listened to as well, since it then holds that
        // cut's band, which must stay audible.
        if (mLowCut->isListening() && !mHighCut->isListening())
            block.clear(frames);
    } else if (listensToBoth()) {
        // The block holds only the highs by now, so the lows come from before the cuts.
        mLowCut->process(mDryCopy, frames);
        // With both cuts listened to, the output is the removed highs plus the removed lows.
        for (uint32_t ch = 0; ch < block.numChannels(); ++ch)
            vec::add(block.channel(ch, frames), block.channel(ch, frames), mDryCopy.channel(ch, frames));
    } else {
        mLowCut->process(block, frames);
    }
    mLowCut->applyFade(block, frames);
    mHighCut->applyFade(block, frames);
}

void QLMUx52DSP::process_output(QLMAudioBuffer<float>& block, uint32_t frames) {
    if (mParams.changed(kOutputGain))
        mOutputGainEaser.setDestWithMinPerc(decibelsToGain(mParams.value(kOutputGain)));
    // The ramp is applied to every block, not only when the parameter changes, and the peak is
    // taken after it, so the meter shows what leaves the plugin.
    mOutputGainEaser.vRampMult(block, frames);
    mMeteringResult.setValue(kOutputPeak, meterLevel(block.peak(frames)));
}

} // namespace qlm::ux52
