#pragma once

#include "externals/GenericAudio/QLMEasingFloat.h"
#include "externals/GenericAudio/QLMFIRFilter.h"
#include "externals/GenericAudio/QLMFR2FIR.h"

namespace qlm {

/// An equaliser of any magnitude response and no latency: a curve in dB becomes a minimum-phase FIR
/// filter. It starts flat, and crossfades to each new curve.
///
/// A curve that arrives during a crossfade waits for it to end, and a later one replaces it. Only the
/// curve that is about to be heard is designed.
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
    /// While it is, no new curve is taken up, so an owner may put off working one out.
    [[nodiscard]] bool isCrossfading() const { return mCrossfading; }

    /// Takes a curve in dB, to fade in from the next block or, if `immediate`, to switch to now. One
    /// whose magnitudes sum to less than 1 dB counts as flat.
    void calcCurveWithKnownFreqs(std::span<const double> curveDb, bool immediate = false);
    /// Puts a waiting curve to use, unless a crossfade is running.
    void moveNewFirIntoPlace(bool crossfade);

    /// Filters every channel in place.
    void performFir(QLMAudioBuffer<T>& block, uint32_t frames);
    /// The same for an equaliser of one channel in a chain that runs in double precision.
    void performFir(std::span<double> samples);

    /// Switches to a waiting curve at once, if it can, and forgets the signal so far.
    void reset();

private:
    using Kernel = typename QLMFIRFilter<T>::kernelStruct;

    enum class Pending { kNothing, kFlat, kCurve };

    void designPending(Kernel& kernel);

    uint32_t mFIRLengthHalf = 0;
    double mTrimThreshold = 0;
    bool mCenteredIdentity = false;

    Pending mPending = Pending::kNothing;
    std::optional<QLMFR2FIR<double>> mFR2FIR; ///< holds the waiting curve
    std::vector<double> mDesign;

    QLMFIRFilter<T> mFilter;
    Kernel mCurrent;
    Kernel mNew;
    bool mCrossfading = false;
    QLMEasingFloat<T> mXfade;
    QLMAudioBuffer<T> mWork;      ///< the output of mNew
    QLMAudioBuffer<T> mConverted; ///< a double-precision channel while it is filtered
};

} // namespace qlm
