/*
 * Filters audio with a kernel designed from a decibel curve and fades to a new kernel when the
 * curve changes. A request waits in mWaiting, where a later one replaces it, until advance() sends
 * it to the designer or, if flat, sets it up directly. The stage goes from kHeard through kOnQueue
 * to kFadingIn and back; a flat curve skips the queue. Each filter() call advances this state
 * before it touches the samples.
 */
#include "externals/GenericAudio/QLMFAMEQ.h"

#include "platform/system/Assert.h"

#include <algorithm>
#include <bit>

namespace qlm {

template <typename T>
void QLMFAMEQ<T>::init(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength,
                       double trimThreshold) {
    QLM_ASSERT(std::has_single_bit(firLength));
    mFIRLengthHalf = firLength / 2;

    // The designer is built on mFilter, so it goes before the filter is replaced and is made anew
    // afterwards.
    mDesigner.reset();
    mFilter = QLMFIRFilter<T>(numCh, maxFrames, firLength);
    mDesigner = std::make_unique<QLMFIRDesigner<T>>(mFilter, firLength, trimThreshold);
    mStage = Stage::kHeard;
    mWaiting.reset();
    mWaitingCurve.assign(mFIRLengthHalf, 0);
    mMaker = nullptr;

    mCurrent = mFilter.makeKernel();
    mNew = mFilter.makeKernel();
    mMixes = false;
    mXfade = QLMEasingFloat<T>(maxFrames, sampleRate, kDefaultCrossfadeMs);
    mWork = QLMAudioBuffer<T>(numCh, maxFrames);
    mConverted = QLMAudioBuffer<T>(1, maxFrames);
}

template <typename T>
bool QLMFAMEQ<T>::isCrossfading() const {
    // Covers the whole way from a request to the end of its fade, and also an overtaken design
    // that still occupies the designer.
    return mStage != Stage::kHeard || mWaiting || !mDesigner->isIdle();
}

template <typename T>
void QLMFAMEQ<T>::calcCurveWithKnownFreqs(std::span<const double> curveDb, bool immediate) {
    const size_t length = curveDb.size();
    QLM_ASSERT(length == mFIRLengthHalf);

    const bool flat = QLMFIRDesigner<T>::isFlat(curveDb);
    if (immediate) {
        if (flat)
            mCurrent.setIdentity(flatDelay());
        else
            mDesigner->designNow(curveDb, mCurrent);
        mWaiting.reset();
        // Leaving kOnQueue makes advance() release a design still under way, so an older curve
        // cannot replace this one. A running fade is dropped too.
        mStage = Stage::kHeard;
        return;
    }
    mWaiting = flat ? Wanted::kFlat : Wanted::kCurve;
    if (!flat)
        std::ranges::copy(curveDb, mWaitingCurve.begin());
}

template <typename T>
void QLMFAMEQ<T>::requestCurve(QLMCurveMaker& maker) {
    mWaiting = Wanted::kMade;
    mMaker = &maker;
}

template <typename T>
void QLMFAMEQ<T>::advance(bool startsBlock) {
    // A design that has been overtaken is let go. One that failed has left the designer idle: the curve
    // in use plays on, and the next change asks again.
    if (mStage != Stage::kOnQueue && mDesigner->isDone())
        mDesigner->release();
    if (mStage == Stage::kOnQueue && mDesigner->isIdle())
        mStage = Stage::kHeard;

    // A block may arrive in pieces, and a fade begins only with its first. A fade under way is
    // never restarted; what is asked for meanwhile waits.
    if (startsBlock && mStage != Stage::kFadingIn) {
        if (mWaiting == Wanted::kFlat) {
            mNew.setIdentity(flatDelay());
            mWaiting.reset();
            // This also leaves kOnQueue, so a design in progress counts as overtaken.
            startCrossfade();
        } else if (mStage == Stage::kOnQueue && mDesigner->isDone()) {
            std::swap(mNew, mDesigner->result());
            mDesigner->release();
            startCrossfade();
        }
    }

    // What is asked for now is heard from a later block at the earliest, whenever the design is done. A flat
    // curve needs none, and waits for the start of a block.
    if (mStage == Stage::kHeard && mWaiting && mWaiting != Wanted::kFlat && mDesigner->isIdle()) {
        const bool made = mWaiting == Wanted::kMade;
        mDesigner->request(
            {.decibels = mWaitingCurve, .maker = made ? mMaker : nullptr, .flatDelay = flatDelay()});
        // From here on a new request can wait its turn while this one is designed.
        mWaiting.reset();
        mStage = Stage::kOnQueue;
    }
}

template <typename T>
void QLMFAMEQ<T>::startCrossfade() {
    mStage = Stage::kFadingIn;
    mMixes = !(mNew == mCurrent);
    // Besides starting from 0, this ends the ramp's habit of taking its first destination at once,
    // without which the first fade would be a jump.
    mXfade.jumpTo(0);
    mXfade.setDestWithMinPerc(1);
}

template <typename T>
void QLMFAMEQ<T>::endCrossfade() {
    // The old kernel moves to mNew, to be overwritten by the next change.
    std::swap(mCurrent, mNew);
    mStage = Stage::kHeard;
}

template <typename T>
void QLMFAMEQ<T>::performFir(QLMAudioBuffer<T>& block, uint32_t frames) {
    filter(block, frames, true);
}

template <typename T>
void QLMFAMEQ<T>::filter(QLMAudioBuffer<T>& block, uint32_t frames, bool startsBlock) {
    QLM_ASSERT(block.numChannels() == mWork.numChannels() && frames <= mWork.numFrames());
    advance(startsBlock);
    if (mStage == Stage::kFadingIn) {
        mXfade.vRamp(frames);
        // The ramp still counts as ramping in the block where it reaches 1, so that block is
        // mixed. The swap comes one call later, when the new kernel is needed alone.
        if (!mXfade.isRamping())
            endCrossfade();
    }

    // Between equal kernels there is nothing to fade, and mixing would only add rounding.
    if (mStage != Stage::kFadingIn || !mMixes) {
        mFilter.process(block, frames, mCurrent, block);
        return;
    }
    // Both kernels filter the same input: the current one into `block`, the new one into mWork. At
    // a ramp value of 0.25 the mix is three quarters old and one quarter new.
    mFilter.process(block, frames, mCurrent, block, &mNew, &mWork);
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch)
        vec::mix(block.channel(ch, frames), block.channel(ch, frames), mWork.channel(ch, frames),
                 mXfade.operand());
}

template <typename T>
void QLMFAMEQ<T>::performFir(std::span<double> samples, bool startsBlock) {
    const auto frames = static_cast<uint32_t>(samples.size());
    QLM_ASSERT(frames <= mConverted.numFrames());
    // mConverted has one channel and filter() asserts the width given to init(), so this overload
    // needs an equaliser of one channel.
    vec::copy(mConverted.channel(0, frames), samples);
    filter(mConverted, frames, startsBlock);
    vec::copy(samples, mConverted.channel(0, frames));
}

template <typename T>
void QLMFAMEQ<T>::reset() {
    // With the past forgotten there is nothing to fade from, so the new kernel takes over at once.
    // A design on the queue is kept and heard later.
    if (mStage == Stage::kFadingIn)
        endCrossfade();
    mFilter.clear();
}

template class QLMFAMEQ<float>;

} // namespace qlm
