/*
 * Runs each block through a chain of panning stages that share one buffer of doubles and one eased
 * master pan. The pan is advanced once, before the stages, which then read the same ramp. The
 * stages exist only after init, so process and reset need it to have run.
 */
#include "plugins/QLMTembal/src/QLMTembalDSP.h"

namespace qlm::tembal {

void QLMTembalDSP::init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
                        uint32_t oversampling) {
    QLMAbstractDSP::init(maxFrames, sampleRate, numChIn, numChOut, oversampling);
    mWork = Block(kNumChannels, maxFrames);
    mMasterPanEaser = Ramp(maxFrames, sampleRate, kRampMs);
    mMasterPanEaser.setLimits(-1, 1);

    mPrePan.emplace(maxFrames, sampleRate);
    mLevelPan.emplace(maxFrames, sampleRate);
    mDelayPan.emplace(maxFrames, sampleRate);
    mSpectralPan.emplace(maxFrames, sampleRate);
    mPhasePan.emplace(maxFrames, sampleRate);
    mScope.emplace(maxFrames, sampleRate, *mMeterStore);
    // Read after the phase stage is built, since its share of the latency comes from the object.
    mLatency = QLMDelayPan::kLatency + mPhasePan->latency();
}

void QLMTembalDSP::process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                           const AudioTimeStamp*) {
    if (mParams.changed(kMasterPan))
        mMasterPanEaser.setDestWithMinPerc(mParams.value(kMasterPan) * kPerPercent);
    mMasterPanEaser.vRamp(frames);

    mWork.fill(in, frames);
    mPrePan->process(mParams, mWork, frames);
    mLevelPan->process(mParams, mMasterPanEaser, mWork, frames);
    mDelayPan->process(mParams, mMasterPanEaser, mWork, frames);
    mSpectralPan->process(mParams, mMasterPanEaser, mWork, frames);
    mPhasePan->process(mParams, mMasterPanEaser, mWork, frames);
    out.fill(mWork, frames);

    mScope->append(out, frames, mMeteringResult);
    // Cleared last, because the stages' resting test looks at this flag during the block.
    mMasterPanEaser.clearDestChanged();
}

void QLMTembalDSP::reset() {
    mDelayPan->reset();
    mSpectralPan->reset();
    mPhasePan->reset();
}

} // namespace qlm::tembal
