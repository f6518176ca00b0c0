#pragma once

#include "externals/GenericAudio/QLMCurveMaker.h"
#include "externals/GenericAudio/QLMFIRFilter.h"
#include "externals/GenericAudio/QLMFR2FIR.h"
#include "platform/system/BackgroundQueue.h"

#include <atomic>
#include <memory>
#include <optional>

namespace qlm {

/// Turns a curve in dB into a minimum-phase kernel for a QLMFIRFilter on the background queue, so that no
/// block pays for a design. The hand-off is wait-free and allocates nothing.
template <typename T>
class QLMFIRDesigner {
public:
    using Kernel = typename QLMFIRFilter<T>::kernelStruct;

    /// A curve given in dB, or one that a maker works out first, which gives a delay of `flatDelay` if flat.
    struct Curve {
        std::span<const double> decibels;
        QLMCurveMaker* maker = nullptr;
        uint32_t flatDelay = 0;
    };

    /// For kernels of `filter`, which outlives the designer.
    QLMFIRDesigner(const QLMFIRFilter<T>& filter, uint32_t firLength, double trimThreshold);
    QLMFIRDesigner(const QLMFIRDesigner&) = delete;
    QLMFIRDesigner& operator=(const QLMFIRDesigner&) = delete;

    /// Whether the magnitudes of a curve in dB sum to less than 1 dB, which is as good as no curve at all.
    [[nodiscard]] static bool isFlat(std::span<const double> curveDb);

    /// Starts designing on the background queue. Only when idle. A design that fails, by an exception in the
    /// maker or the designer, leaves the designer idle with no result.
    void request(const Curve& curve);
    [[nodiscard]] bool isIdle() const { return mState.load(std::memory_order_acquire) == State::kIdle; }
    [[nodiscard]] bool isDone() const { return mState.load(std::memory_order_acquire) == State::kDone; }
    /// What the last request made, once it is done; the caller may swap it for a kernel of its own.
    [[nodiscard]] Kernel& result() { return mResult; }
    /// Makes a design that is done idle.
    void release() { mState.store(State::kIdle, std::memory_order_release); }

    /// Designs a curve given in dB on the calling thread, beside whatever the queue is designing. Not for the
    /// audio thread: the first call makes room for it.
    void designNow(std::span<const double> curveDb, Kernel& kernel);

private:
    enum class State { kIdle, kDesigning, kDone };

    /// What one design works in.
    struct Workspace {
        Workspace(const QLMFIRFilter<T>& filter, uint32_t firLength);
        /// Of the curve that `fr2fir` holds, or of one that `curve`'s maker works out now.
        void design(const Curve& curve, Kernel& kernel, double trimThreshold);

        QLMFR2FIR<double> fr2fir; ///< holds a curve given in dB
        std::vector<double> madeCurve;
        std::vector<double> taps;
        vec::RealDft<T> dft;
    };

    void designRequested();

    const QLMFIRFilter<T>& mFilter;
    uint32_t mFIRLength;
    double mTrimThreshold;
    Workspace mQueued;
    Curve mRequested;
    std::unique_ptr<Workspace> mAtOnce; ///< for `designNow`, made when first needed
    Kernel mResult;
    std::atomic<State> mState{State::kIdle};
    std::optional<sys::BackgroundTask> mTask; ///< last, so that it stops before the rest goes
};

} // namespace qlm
