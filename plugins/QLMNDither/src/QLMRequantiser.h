#pragma once

#include "externals/GenericAudio/QLMSpectralHistory.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qlm::ndither {

/// Rounds one channel to a grid, after adding noise. With shaping, each rounding error is fed into the
/// samples that follow, so that output minus input is the error through an FIR filter. Nothing is clipped.
class QLMRequantiser {
public:
    /// Errors of this age and more reach a sample through spectra, a segment at a time; the newer ones one
    /// by one.
    static constexpr uint32_t kSegment = 64;

    /// A shaping filter, ready for the requantiser of any channel.
    class Filter {
    public:
        /// First tap first; that one is taken to be 1.
        explicit Filter(std::span<const double> taps);

        [[nodiscard]] std::span<const double> taps() const { return mTaps; }

    private:
        friend class QLMRequantiser;
        std::vector<double> mTaps;
        /// The taps after the first of the first segment, last tap first, behind kChunk - 1 zeros.
        std::vector<double> mHead;
        QLMFIRPartitions<double> mPartitions; ///< the taps from kSegment on
    };

    QLMRequantiser(uint32_t maxFrames, size_t filterLength);

    /// The grid's spacing, a power of two.
    void setStep(double step) { mStep = step; }
    /// Of the length given at construction. It must outlive its use here.
    void setFilter(const Filter& filter);

    /// Without shaping. Halves round away from zero. Earlier errors are kept for when shaping returns.
    void round(std::span<double> samples, std::span<const double> noise);
    void shape(std::span<double> samples, std::span<const double> noise);

    void forgetLastError() { mErrorHistory[kKeep - 1] = 0; }

private:
    /// The errors from before a chunk reach all of its samples in one convolution, off the path from one
    /// sample to the next. Only the errors made within it are fed back one by one, from registers.
    static constexpr size_t kChunk = 16;
    static constexpr size_t kHeadOrder = kSegment - 1;
    /// The errors kept from one block to the next: two segments for the spectra, which covers the head's.
    static constexpr size_t kKeep = 2 * kSegment;

    void startSegment(const double* segmentEnd);
    void shapeChunk(std::span<double> samples, const double* noise, double* history,
                    const double* fromFar) const;

    size_t mOrder; ///< how many errors are fed back
    double mStep = 1;
    const Filter* mFilter = nullptr;
    /// The last kKeep errors, oldest first, then room for those of a block.
    std::vector<double> mErrorHistory;
    vec::RealDft<double> mDft{2 * kSegment};
    QLMSpectralHistory<double> mSpectra;
    std::vector<double> mFromFar; ///< what the errors a segment old and more add to the present segment
    uint32_t mPhase = 0;          ///< samples shaped of the present segment
    bool mFromFarIsStale = false;
};

} // namespace qlm::ndither
