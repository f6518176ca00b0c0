/*
 * Holds the format, parameter values, transport and meters that a derived DSP works with. A
 * parameter is brought to a legal value on the way in, and a pid outside the table is dropped.
 * Latency changes are passed on to one registered callback.
 */
#include "externals/GenericAudio/QLMAbstractDSP.h"

namespace qlm {

void QLMAbstractDSP::init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
                          uint32_t oversampling) {
    mParams = QLMParameterRecords(mTable);
    mMaxFrames = maxFrames;
    // At 4 times oversampling, 2048 frames at 192000 Hz are 512 frames at 48000 Hz for the host.
    mHostMaxFrames = maxFrames / oversampling;
    mSampleRate = sampleRate;
    mHostSampleRate = sampleRate / oversampling;
    mNumChIn = numChIn;
    mNumChOut = numChOut;
    mOversampling = oversampling;
    if (mNumMeters > 0) {
        mMeterStore = QLMMeterStore::create(mNumMeters);
        mMeteringResult.mMeters = mMeterStore->slots();
    }
}

void QLMAbstractDSP::cleanup() {
    mParams = {};
    // The result refers to the store's slots, so it is emptied before the store is let go.
    mMeteringResult = {};
    mMeterStore.reset();
}

void QLMAbstractDSP::setParameter(int pid, float value) {
    // The host repeats every value before every block, and a stored one is legal already.
    if (findSpec(mTable, pid) && value != mParams.value(pid))
        mParams.setValue(pid, coerceParameterValue(pid, value));
}

float QLMAbstractDSP::getParameter(int pid) const {
    return findSpec(mTable, pid) ? coerceParameterValue(pid, mParams.value(pid)) : 0.0F;
}

void QLMAbstractDSP::setBeatAndTempo(double beat, double tempo) {
    mBeat = beat;
    mTempo = tempo;
}

void QLMAbstractDSP::setPropertyCallback(QLMPropertyProc proc, void* refCon) {
    mPropProc = proc;
    mPropProcRefCon = refCon;
}

void QLMAbstractDSP::changeLatency(uint32_t samples) {
    // Stored first, so that a callback that asks for the latency gets the new one.
    mLatency = samples;
    if (mPropProc)
        mPropProc(mPropProcRefCon, kQLMPropertyLatency);
}

} // namespace qlm
