#pragma once

#include "externals/GenericAudio/QLMCircularBuffer.h"
#include "externals/GenericAudio/QLMSRCKernel.h"

#include <optional>

namespace qlm {

/// Converts between two fixed sample rates with a polyphase FIR filter, in blocks of any size up to a
/// maximum.
template <typename T>
class QLMSRC {
public:
    static constexpr double kMinRate = 8000;
    static constexpr double kMaxRate = 1536000;

    /// Exactly one of the two block limits is given; the other follows from it. Returns 0, or 1 for a rate
    /// out of range, a wrong choice of limits, a lack of memory or a second call. It is not set up then.
    int setup(double inRate, std::optional<uint32_t> maxInFrames, double outRate,
              std::optional<uint32_t> maxOutFrames, uint32_t numCh, QLMSRCQuality quality,
              QLMSRCFilterType filterType);

    /// Writes `outFrames` frames to `out`. Returns 0, or 1 and no frames if it is not set up or the block is
    /// too long.
    int processSrc(const QLMAudioBuffer<T>& in, uint32_t inFrames, QLMAudioBuffer<T>& out,
                   uint32_t& outFrames);

    /// Forgets the signal so far.
    void reset();

    /// The filter's delay, in output samples.
    [[nodiscard]] double latencyInSamples() const;
    [[nodiscard]] uint32_t maxOutFrames() const { return mMaxOutFrames; }

private:
    [[nodiscard]] bool isSameRate() const { return mRatio.up == mRatio.down; }
    void deriveBlockLimits(std::optional<uint32_t> maxInFrames, std::optional<uint32_t> maxOutFrames);
    void allocBuffers(uint32_t numCh);

    uint32_t interpolate(QLMAudioBuffer<T>& out);
    uint32_t decimate(QLMAudioBuffer<T>& out);
    uint32_t resample(QLMAudioBuffer<T>& out);

    bool mIsSetup = false;
    uint32_t mNumCh = 0;
    uint32_t mMaxInFrames = 0;
    uint32_t mMaxOutFrames = 0;
    QLMSRCRatio mRatio;
    QLMSRCFilterType mFilterType{};

    std::vector<T> mKernel;              ///< last tap first
    std::vector<std::vector<T>> mPhases; ///< every `up`-th tap of it times `up`, by first tap
    std::optional<QLMCircularBuffer<T>> mHistory;
    uint32_t mHistoryLength = 0;
    std::vector<T> mScratch; ///< the outputs of one phase

    // For a rational ratio: the index of the oldest input held and of the next output.
    uint64_t mInPos = 0;
    uint64_t mOutPos = 0;
};

} // namespace qlm
