#pragma once

#include "externals/GenericAudio/QLMEasingFloat.h"
#include "externals/GenericAudio/QLMFIRDesigner.h"

#include <memory>

namespace qlm {

/// An equaliser of any magnitude response and no latency: a curve in dB becomes a minimum-phase FIR
/// filter. It starts flat, and crossfades to each new curve.
///
/// A curve is designed on the background queue and starts its crossfade at the start of the next block,
/// or as soon after as the design is done; in a render, which waits for the queue after each block, that
/// is always the next block. The first block after `init` or `reset` designs at once. A curve that arrives
/// during a crossfade waits for it to end, and a later one replaces it; the one waiting at the end is
/// designed then.
template <typename T>
class QLMFAMEQ {
public:
    static constexpr double kDefaultCrossfadeMs = 50;
    /// -120 dB, where the products cut a filter's tail.
    static constexpr double kUsualTrimThreshold = 1e-6;

    /// `firLength` is a power of two. Trailing taps that do not exceed `trimThreshold` are left out.
    void init(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength,
              double trimThreshold = kUsualTrimThreshold);

    /// Whether a flat curve delays by half the FIR length instead of not at all.
    void setCenteredIdentity(bool centered) { mCenteredIdentity = centered; }
    /// Applies to the crossfades that start from now on.
    void setCrossfadeTime(double milliseconds) { mXfade.setRampTime(milliseconds); }

    /// Points to a curve: half the FIR length, evenly spaced from 0 Hz up to half the sample rate.
    [[nodiscard]] uint32_t curveLength() const { return mFIRLengthHalf; }
    /// While a crossfade runs or a curve waits for one, no new curve is taken up, so an owner may put off
    /// working one out.
    [[nodiscard]] bool isCrossfading() const;

    /// Takes a curve in dB, to fade in from a coming block or, if `immediate`, to switch to now, designing
    /// it on this thread. One whose magnitudes sum to less than 1 dB counts as flat.
    void calcCurveWithKnownFreqs(std::span<const double> curveDb, bool immediate = false);
    /// Takes a curve that `maker` is to work out, on the background queue, as it designs it. The maker
    /// outlives the equaliser.
    void requestCurve(QLMCurveMaker& maker);
    /// Designs a waiting curve on this thread and puts it to use, unless a crossfade is running or the queue
    /// is designing.
    void moveNewFirIntoPlace(bool crossfade);

    /// Filters every channel in place.
    void performFir(QLMAudioBuffer<T>& block, uint32_t frames);
    /// The same for an equaliser of one channel in a chain that runs in double precision. A host block
    /// may be filtered in parts: only at the first part does a design that is done start its crossfade.
    void performFir(std::span<double> samples, bool startsBlock = true);

    /// Switches to a waiting curve at once, if it can, and forgets the signal so far. A design that is on the
    /// queue just then is taken up when it is done, as in any block.
    void reset();

private:
    using Kernel = typename QLMFIRFilter<T>::kernelStruct;

    enum class Pending { kNothing, kFlat, kCurve, kMade };

    void filter(QLMAudioBuffer<T>& block, uint32_t frames, bool startsBlock);
    void takeUpDesign();
    void requestDesign();
    void startCrossfade();
    void designWaiting(Kernel& kernel);
    [[nodiscard]] uint32_t flatDelay() const { return mCenteredIdentity ? mFIRLengthHalf : 0; }
    void dropDesign();

    uint32_t mFIRLengthHalf = 0;
    bool mCenteredIdentity = false;

    Pending mPending = Pending::kNothing;
    std::vector<double> mWaitingCurve;
    QLMCurveMaker* mMaker = nullptr; ///< of a waiting curve to be made
    std::unique_ptr<QLMFIRDesigner<T>> mDesigner;
    bool mDesignIsStale = false; ///< something newer has been put to use since it was requested
    bool mHeard = false;         ///< audio has been filtered since `init` or `reset`

    QLMFIRFilter<T> mFilter;
    Kernel mCurrent;
    Kernel mNew;
    bool mCrossfading = false;
    bool mKernelsDiffer = false;
    QLMEasingFloat<T> mXfade;
    QLMAudioBuffer<T> mWork;      ///< the output of mNew
    QLMAudioBuffer<T> mConverted; ///< a double-precision channel while it is filtered
};

} // namespace qlm
