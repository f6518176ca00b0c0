#include "externals/GenericAudio/QLMFAMEQ.h"

#include "platform/system/Assert.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace qlm {

template <typename T>
void QLMFAMEQ<T>::init(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength,
                       double trimThreshold) {
    QLM_ASSERT(std::has_single_bit(firLength));
    mFIRLengthHalf = firLength / 2;

    mDesigner.reset();
    mFilter = QLMFIRFilter<T>(numCh, maxFrames, firLength);
    mDesigner = std::make_unique<QLMFIRDesigner<T>>(mFilter, firLength, trimThreshold);
    mPending = Pending::kNothing;
    mWaitingCurve.assign(mFIRLengthHalf, 0);
    mDesignIsStale = false;
    mHeard = false;

    mCurrent = mFilter.makeKernel();
    mNew = mFilter.makeKernel();
    mCrossfading = false;
    mXfade = QLMEasingFloat<T>(maxFrames, sampleRate, kDefaultCrossfadeMs);
    mWork = QLMAudioBuffer<T>(numCh, maxFrames);
    mConverted = QLMAudioBuffer<T>(1, maxFrames);
}

template <typename T>
bool QLMFAMEQ<T>::isCrossfading() const {
    return mCrossfading || mPending != Pending::kNothing || !mDesigner->isIdle();
}

template <typename T>
void QLMFAMEQ<T>::calcCurveWithKnownFreqs(std::span<const double> curveDb, bool immediate) {
    const size_t length = curveDb.size();
    QLM_ASSERT(length == mFIRLengthHalf);

    mPending = QLMFIRDesigner<T>::isFlat(curveDb) ? Pending::kFlat : Pending::kCurve;
    if (mPending == Pending::kCurve)
        std::ranges::copy(curveDb, mWaitingCurve.begin());
    if (immediate)
        moveNewFirIntoPlace(false);
}

template <typename T>
void QLMFAMEQ<T>::requestCurve(QLMCurveMaker& maker) {
    mPending = Pending::kMade;
    mMaker = &maker;
}

template <typename T>
void QLMFAMEQ<T>::moveNewFirIntoPlace(bool crossfade) {
    // The designer is busy only for a moment, but this may be the audio thread, which must not wait for it.
    if (mPending == Pending::kNothing || mCrossfading || mDesigner->isDesigning())
        return;

    dropDesign();
    designWaiting(crossfade ? mNew : mCurrent);
    if (crossfade)
        startCrossfade();
}

/// A design on the queue that is done, or must be let go, is let go.
template <typename T>
void QLMFAMEQ<T>::dropDesign() {
    if (mDesigner->isDone())
        mDesigner->release();
    mDesignIsStale = !mDesigner->isIdle();
}

template <typename T>
void QLMFAMEQ<T>::designWaiting(Kernel& kernel) {
    if (mPending == Pending::kMade) {
        mMaker->keepSettings();
        mMaker->makeCurve(mWaitingCurve);
        mPending = QLMFIRDesigner<T>::isFlat(mWaitingCurve) ? Pending::kFlat : Pending::kCurve;
    }
    if (mPending == Pending::kFlat)
        kernel.setIdentity(flatDelay());
    else
        mDesigner->design(mWaitingCurve, kernel);
    mPending = Pending::kNothing;
}

template <typename T>
void QLMFAMEQ<T>::startCrossfade() {
    mCrossfading = true;
    mKernelsDiffer = !(mNew == mCurrent);
    mXfade.jumpTo(0);
    mXfade.setDestWithMinPerc(1);
}

/// At the start of a block. A flat curve needs no design, and is newer than any on the queue.
template <typename T>
void QLMFAMEQ<T>::takeUpDesign() {
    if (mCrossfading)
        return;
    if (mPending == Pending::kFlat) {
        dropDesign();
        designWaiting(mNew);
        startCrossfade();
    } else if (mDesigner->isDone()) {
        if (!std::exchange(mDesignIsStale, false)) {
            std::swap(mNew, mDesigner->result());
            startCrossfade();
        }
        mDesigner->release();
    }
}

template <typename T>
void QLMFAMEQ<T>::requestDesign() {
    // During a crossfade the curve may still change, and only the one that is about to be heard is designed.
    if ((mPending != Pending::kCurve && mPending != Pending::kMade) || !mDesigner->isIdle() || mCrossfading)
        return;
    if (mPending == Pending::kMade) {
        mMaker->keepSettings();
        mDesigner->request(*mMaker, flatDelay());
    } else {
        mDesigner->request(mWaitingCurve);
    }
    mPending = Pending::kNothing;
    mDesignIsStale = false;
}

template <typename T>
void QLMFAMEQ<T>::performFir(QLMAudioBuffer<T>& block, uint32_t frames) {
    filter(block, frames, true);
}

template <typename T>
void QLMFAMEQ<T>::filter(QLMAudioBuffer<T>& block, uint32_t frames, bool startsBlock) {
    QLM_ASSERT(block.numChannels() == mWork.numChannels() && frames <= mWork.numFrames());
    if (!mHeard)
        moveNewFirIntoPlace(true);
    else if (startsBlock)
        takeUpDesign();
    // What is asked for now is heard from a later block at the earliest, whenever the design is done.
    requestDesign();
    mHeard = true;

    if (mCrossfading) {
        mXfade.vRamp(frames);
        mCrossfading = mXfade.isRamping();
        if (!mCrossfading)
            std::swap(mCurrent, mNew);
    }

    // Between equal kernels there is nothing to fade, and mixing would only add rounding.
    if (!mCrossfading || !mKernelsDiffer) {
        mFilter.process(block, frames, mCurrent, block);
        return;
    }
    mFilter.process(block, frames, mCurrent, block, &mNew, &mWork);
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch)
        vec::mix(block.channel(ch, frames), block.channel(ch, frames), mWork.channel(ch, frames),
                 mXfade.operand());
}

template <typename T>
void QLMFAMEQ<T>::performFir(std::span<double> samples, bool startsBlock) {
    const auto frames = static_cast<uint32_t>(samples.size());
    QLM_ASSERT(frames <= mConverted.numFrames());
    vec::copy(mConverted.channel(0, frames), samples);
    filter(mConverted, frames, startsBlock);
    vec::copy(samples, mConverted.channel(0, frames));
}

template <typename T>
void QLMFAMEQ<T>::reset() {
    if (mPending == Pending::kNothing && mDesigner->isDone() && !mCrossfading && !mDesignIsStale) {
        std::swap(mCurrent, mDesigner->result());
        mDesigner->release();
    }
    moveNewFirIntoPlace(false);
    mFilter.clear();
    mHeard = false;
}

template class QLMFAMEQ<float>;

} // namespace qlm
