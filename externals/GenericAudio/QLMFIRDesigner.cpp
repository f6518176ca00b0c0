#include "externals/GenericAudio/QLMFIRDesigner.h"

#include "platform/system/Assert.h"

#include <cmath>

namespace qlm {

template <typename T>
QLMFIRDesigner<T>::QLMFIRDesigner(const QLMFIRFilter<T>& filter, uint32_t firLength, double trimThreshold)
    : mTrimThreshold(trimThreshold), mFR2FIR(firLength), mMadeCurve(mFR2FIR.length() / 2),
      mDesign(mFR2FIR.length()), mDft(filter.makeDft()), mResult(filter.makeKernel()) {
    mTask.emplace([this] { designRequested(); });
}

template <typename T>
bool QLMFIRDesigner<T>::isFlat(std::span<const double> curveDb) {
    constexpr double kFlatSumDb = 1;
    double sum = 0;
    for (size_t i = 0; i < curveDb.size() && sum < kFlatSumDb; ++i)
        sum += std::abs(curveDb[i]);
    return sum < kFlatSumDb;
}

template <typename T>
void QLMFIRDesigner<T>::design(std::span<const double> curveDb, Kernel& kernel) {
    QLM_ASSERT(mState.load() != State::kDesigning);
    mFR2FIR.setCurveDb(curveDb);
    designCurveHeld(kernel);
}

template <typename T>
void QLMFIRDesigner<T>::designCurveHeld(Kernel& kernel) {
    mFR2FIR.calc(mDesign);
    kernel.setTaps(mDesign, mTrimThreshold, mDft);
}

template <typename T>
void QLMFIRDesigner<T>::request(std::span<const double> curveDb) {
    QLM_ASSERT(isIdle());
    mFR2FIR.setCurveDb(curveDb);
    mMaker = nullptr;
    start();
}

template <typename T>
void QLMFIRDesigner<T>::request(QLMCurveMaker& maker, uint32_t flatDelay) {
    QLM_ASSERT(isIdle());
    mMaker = &maker;
    mFlatDelay = flatDelay;
    start();
}

/// What was written for the design is seen by the queue, which the enqueue wakes.
template <typename T>
void QLMFIRDesigner<T>::start() {
    mState.store(State::kDesigning, std::memory_order_release);
    mTask->enqueue();
}

template <typename T>
void QLMFIRDesigner<T>::designRequested() {
    if (mState.load(std::memory_order_acquire) != State::kDesigning)
        return;
    if (mMaker) {
        mMaker->makeCurve(mMadeCurve);
        mFR2FIR.setCurveDb(mMadeCurve);
    }
    if (mMaker && isFlat(mMadeCurve))
        mResult.setIdentity(mFlatDelay);
    else
        designCurveHeld(mResult);
    mState.store(State::kDone, std::memory_order_release);
}

template class QLMFIRDesigner<float>;

} // namespace qlm
