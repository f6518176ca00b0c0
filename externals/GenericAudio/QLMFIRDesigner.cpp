#include "externals/GenericAudio/QLMFIRDesigner.h"

#include "platform/system/Assert.h"

#include <cmath>

namespace qlm {

template <typename T>
QLMFIRDesigner<T>::Workspace::Workspace(const QLMFIRFilter<T>& filter, uint32_t firLength)
    : fr2fir(firLength), madeCurve(fr2fir.length() / 2), taps(fr2fir.length()), dft(filter.makeDft()) {}

template <typename T>
void QLMFIRDesigner<T>::Workspace::design(const Curve& curve, Kernel& kernel, double trimThreshold) {
    if (curve.maker) {
        curve.maker->makeCurve(madeCurve);
        if (isFlat(madeCurve)) {
            kernel.setIdentity(curve.flatDelay);
            return;
        }
        fr2fir.setCurveDb(madeCurve);
    }
    fr2fir.calc(taps);
    kernel.setTaps(taps, trimThreshold, dft);
}

template <typename T>
QLMFIRDesigner<T>::QLMFIRDesigner(const QLMFIRFilter<T>& filter, uint32_t firLength, double trimThreshold)
    : mFilter(filter), mFIRLength(firLength), mTrimThreshold(trimThreshold), mQueued(filter, firLength),
      mResult(filter.makeKernel()) {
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

/// A curve in dB is taken in here, and a maker keeps its settings here, on the thread that filters. What was
/// written is seen by the queue, which the enqueue wakes.
template <typename T>
void QLMFIRDesigner<T>::request(const Curve& curve) {
    QLM_ASSERT(isIdle());
    if (curve.maker)
        curve.maker->keepSettings();
    else
        mQueued.fr2fir.setCurveDb(curve.decibels);
    mRequested = {.maker = curve.maker, .flatDelay = curve.flatDelay};
    mState.store(State::kDesigning, std::memory_order_release);
    mTask->enqueue();
}

template <typename T>
void QLMFIRDesigner<T>::designRequested() {
    if (mState.load(std::memory_order_acquire) != State::kDesigning)
        return;
    try {
        mQueued.design(mRequested, mResult, mTrimThreshold);
    } catch (...) {
        // The queue reports it; the owner finds the designer free, and asks again at the next change.
        mState.store(State::kIdle, std::memory_order_release);
        throw;
    }
    mState.store(State::kDone, std::memory_order_release);
}

template <typename T>
void QLMFIRDesigner<T>::designNow(std::span<const double> curveDb, Kernel& kernel) {
    if (!mAtOnce)
        mAtOnce = std::make_unique<Workspace>(mFilter, mFIRLength);
    mAtOnce->fr2fir.setCurveDb(curveDb);
    mAtOnce->design({}, kernel, mTrimThreshold);
}

template class QLMFIRDesigner<float>;

} // namespace qlm
