#pragma once

#include "externals/GenericAudio/QLMEasingFloat.h"
#include "externals/GenericAudio/QLMFIRDesigner.h"

#include <memory>
#include <optional>

namespace qlm {

/// An equaliser of any magnitude response and no latency: a curve in dB becomes a minimum-phase FIR
/// filter. It starts flat, and crossfades to each new curve.
///
/// A curve is designed on the background queue and starts its crossfade at the start of the next block,
/// or as soon after as the design is done; in a render, which waits for the queue after each block, that
/// is always the next block. A curve that arrives while another is on the queue or fading in waits for it
/// to be heard, and a later one replaces it; the one waiting is designed then. A flat curve needs no design,
/// and fades in at the next block, ahead of any on the queue.
template <typename T>
class QLMFAMEQ {
public:
    static constexpr double kDefaultCrossfadeMs = 50;
    /// -120 dB, where the products cut a filter's tail.
    static constexpr double kUsualTrimThreshold = 1e-6;

    QLMFAMEQ() = default;
    /// Its designer keeps the address of its filter.
    QLMFAMEQ(const QLMFAMEQ&) = delete;
    QLMFAMEQ& operator=(const QLMFAMEQ&) = delete;

    /// `firLength` is a power of two. Trailing taps that do not exceed `trimThreshold` are left out.
    void init(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength,
              double trimThreshold = kUsualTrimThreshold);

    /// Whether a flat curve delays by half the FIR length instead of not at all.
    void setCenteredIdentity(bool centered) { mCenteredIdentity = centered; }
    /// Applies to the crossfades that start from now on.
    void setCrossfadeTime(double milliseconds) { mXfade.setRampTime(milliseconds); }

    /// Points to a curve: half the FIR length, evenly spaced from 0 Hz up to half the sample rate.
    [[nodiscard]] uint32_t curveLength() const { return mFIRLengthHalf; }
    /// While a curve is on its way, no newer one would be heard before it, so an owner may put off working
    /// one out.
    [[nodiscard]] bool isCrossfading() const;

    /// Takes a curve in dB, to fade in from a coming block. One whose magnitudes sum to less than 1 dB counts
    /// as flat. If `immediate`, the curve is designed on this thread, which is then not the audio thread, and
    /// is in use when the call returns; whatever was on its way is dropped.
    void calcCurveWithKnownFreqs(std::span<const double> curveDb, bool immediate = false);
    /// Takes a curve that `maker` is to work out, on the background queue, as it designs it. The maker
    /// outlives the equaliser.
    void requestCurve(QLMCurveMaker& maker);

    /// Filters every channel in place.
    void performFir(QLMAudioBuffer<T>& block, uint32_t frames);
    /// The same for an equaliser of one channel in a chain that runs in double precision. A host block
    /// may be filtered in parts: only at the first part does a design that is done, or a flat curve, start
    /// its crossfade.
    void performFir(std::span<double> samples, bool startsBlock = true);

    /// Forgets the signal so far. The kernel in use stays, or the one fading in takes over; whatever is on
    /// its way fades in from it in a coming block.
    void reset();

private:
    using Kernel = typename QLMFIRFilter<T>::kernelStruct;

    /// A curve waits (mWaiting) until nothing else is on its way, then goes to the queue, is done there,
    /// fades in and is heard. This is where the newest that has stopped waiting is. As blocks go by, every
    /// move is made in `advance`, and the end of a crossfade in `filter`; an immediate curve and `reset` end
    /// whatever was on its way at once. A design on the queue while the stage is not kOnQueue has been
    /// overtaken, and is let go when it is done.
    enum class Stage { kHeard, kOnQueue, kFadingIn };
    /// What a curve that waits is.
    enum class Wanted { kFlat, kCurve, kMade };

    /// At every part of a block, before it is filtered.
    void advance(bool startsBlock);
    void startCrossfade();
    void endCrossfade();
    [[nodiscard]] uint32_t flatDelay() const { return mCenteredIdentity ? mFIRLengthHalf : 0; }
    void filter(QLMAudioBuffer<T>& block, uint32_t frames, bool startsBlock);

    uint32_t mFIRLengthHalf = 0;
    bool mCenteredIdentity = false;

    Stage mStage = Stage::kHeard;
    std::optional<Wanted> mWaiting;
    std::vector<double> mWaitingCurve; ///< when kCurve
    QLMCurveMaker* mMaker = nullptr;   ///< when kMade

    QLMFIRFilter<T> mFilter;
    std::unique_ptr<QLMFIRDesigner<T>> mDesigner;
    Kernel mCurrent;
    Kernel mNew;         ///< fading in
    bool mMixes = false; ///< whether the crossfade is between kernels that differ
    QLMEasingFloat<T> mXfade;
    QLMAudioBuffer<T> mWork;      ///< the output of mNew
    QLMAudioBuffer<T> mConverted; ///< a double-precision channel while it is filtered
};

} // namespace qlm
