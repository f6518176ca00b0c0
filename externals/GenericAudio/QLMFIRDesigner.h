#pragma once

#include "externals/GenericAudio/QLMCurveMaker.h"
#include "externals/GenericAudio/QLMFIRFilter.h"
#include "externals/GenericAudio/QLMFR2FIR.h"
#include "platform/system/BackgroundQueue.h"

#include <atomic>
#include <optional>

namespace qlm {

/// Turns a curve in dB into a minimum-phase kernel for a QLMFIRFilter, either at once or on the background
/// queue, so that no block pays for a design. The hand-off is wait-free and allocates nothing.
template <typename T>
class QLMFIRDesigner {
public:
    using Kernel = typename QLMFIRFilter<T>::kernelStruct;

    QLMFIRDesigner(const QLMFIRFilter<T>& filter, uint32_t firLength, double trimThreshold);
    QLMFIRDesigner(const QLMFIRDesigner&) = delete;
    QLMFIRDesigner& operator=(const QLMFIRDesigner&) = delete;

    /// Whether the magnitudes of a curve in dB sum to less than 1 dB, which is as good as no curve at all.
    [[nodiscard]] static bool isFlat(std::span<const double> curveDb);

    /// Designs on the calling thread, which must not find a design on the queue.
    void design(std::span<const double> curveDb, Kernel& kernel);

    /// Starts designing on the background queue. Only when idle.
    void request(std::span<const double> curveDb);
    /// The same for a curve that `maker` works out there first; a flat one gives a delay of `flatDelay`.
    void request(QLMCurveMaker& maker, uint32_t flatDelay);
    [[nodiscard]] bool isIdle() const { return mState.load(std::memory_order_acquire) == State::kIdle; }
    [[nodiscard]] bool isDone() const { return mState.load(std::memory_order_acquire) == State::kDone; }
    [[nodiscard]] bool isDesigning() const {
        return mState.load(std::memory_order_acquire) == State::kDesigning;
    }
    /// What the last request made, once it is done; the caller may swap it for a kernel of its own.
    [[nodiscard]] Kernel& result() { return mResult; }
    /// Makes a design that is done idle.
    void release() { mState.store(State::kIdle, std::memory_order_release); }

private:
    enum class State { kIdle, kDesigning, kDone };

    void start();
    void designRequested();
    /// From the curve that the designer holds.
    void designCurveHeld(Kernel& kernel);

    double mTrimThreshold;
    QLMFR2FIR<double> mFR2FIR;       ///< holds the requested curve
    QLMCurveMaker* mMaker = nullptr; ///< of the requested curve, if it is still to be made
    uint32_t mFlatDelay = 0;
    std::vector<double> mMadeCurve;
    std::vector<double> mDesign;
    vec::RealDft<T> mDft;
    Kernel mResult;
    std::atomic<State> mState{State::kIdle};
    std::optional<sys::BackgroundTask> mTask; ///< last, so that it stops before the rest goes
};

} // namespace qlm
