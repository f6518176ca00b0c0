#include "externals/GenericAudio/QLMFAMEQ.h"

#include "platform/system/Assert.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace qlm {

namespace {

bool isFlat(std::span<const double> curveDb) {
    constexpr double kFlatSumDb = 1;
    double sum = 0;
    for (size_t i = 0; i < curveDb.size() && sum < kFlatSumDb; ++i)
        sum += std::abs(curveDb[i]);
    return sum < kFlatSumDb;
}

} // namespace

template <typename T>
void QLMFAMEQ<T>::init(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength,
                       double trimThreshold) {
    QLM_ASSERT(std::has_single_bit(firLength));
    mFIRLengthHalf = firLength / 2;
    mTrimThreshold = trimThreshold;

    mPending = Pending::kNothing;
    mFR2FIR.emplace(firLength);
    mDesign.resize(firLength);

    mFilter = QLMFIRFilter<T>(numCh, maxFrames, firLength);
    mCurrent = mNew = Kernel(firLength);
    mCrossfading = false;
    mXfade = QLMEasingFloat<T>(maxFrames, sampleRate, kDefaultCrossfadeMs);
    mWork = QLMAudioBuffer<T>(numCh, maxFrames);
    mConverted = QLMAudioBuffer<T>(1, maxFrames);
}

template <typename T>
void QLMFAMEQ<T>::calcCurveWithKnownFreqs(std::span<const double> curveDb, bool immediate) {
    const size_t length = curveDb.size();
    QLM_ASSERT(length == mFIRLengthHalf);

    mPending = isFlat(curveDb) ? Pending::kFlat : Pending::kCurve;
    if (mPending == Pending::kCurve)
        mFR2FIR->setCurveDb(curveDb);
    if (immediate)
        moveNewFirIntoPlace(false);
}

template <typename T>
void QLMFAMEQ<T>::moveNewFirIntoPlace(bool crossfade) {
    if (mPending == Pending::kNothing || mCrossfading)
        return;

    designPending(crossfade ? mNew : mCurrent);
    mCrossfading = crossfade;
    if (crossfade) {
        mXfade.jumpTo(0);
        mXfade.setDestWithMinPerc(1);
    }
}

template <typename T>
void QLMFAMEQ<T>::designPending(Kernel& kernel) {
    if (mPending == Pending::kFlat) {
        kernel.setIdentity(mCenteredIdentity ? mFIRLengthHalf : 0);
    } else {
        mFR2FIR->calc(mDesign);
        kernel.setTaps(mDesign, mTrimThreshold);
    }
    mPending = Pending::kNothing;
}

template <typename T>
void QLMFAMEQ<T>::performFir(QLMAudioBuffer<T>& block, uint32_t frames) {
    QLM_ASSERT(block.numChannels() == mWork.numChannels() && frames <= mWork.numFrames());
    moveNewFirIntoPlace(true);
    mFilter.append(block, frames);

    if (mCrossfading) {
        mXfade.vRamp(frames);
        mCrossfading = mXfade.isRamping();
        if (!mCrossfading)
            std::swap(mCurrent, mNew);
    }

    mFilter.convolve(mCurrent, block);
    // Between equal kernels there is nothing to fade, and mixing would only add rounding.
    if (!mCrossfading || std::ranges::equal(mNew.reversedTaps(), mCurrent.reversedTaps()))
        return;

    mFilter.convolve(mNew, mWork);
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch)
        vec::mix(block.channel(ch, frames), block.channel(ch, frames), mWork.channel(ch, frames),
                 mXfade.operand());
}

template <typename T>
void QLMFAMEQ<T>::performFir(std::span<double> samples) {
    const auto frames = static_cast<uint32_t>(samples.size());
    QLM_ASSERT(frames <= mConverted.numFrames());
    vec::copy(mConverted.channel(0, frames), samples);
    performFir(mConverted, frames);
    vec::copy(samples, mConverted.channel(0, frames));
}

template <typename T>
void QLMFAMEQ<T>::reset() {
    moveNewFirIntoPlace(false);
    mFilter.clear();
}

template class QLMFAMEQ<float>;

} // namespace qlm
