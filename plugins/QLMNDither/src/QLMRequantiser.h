#pragma once

#include "externals/GenericAudio/QLMSpectralHistory.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm::ndither {

/// Rounds one channel to a grid, after adding noise. With shaping, each rounding error is fed into the
/// samples that follow, so that output minus input is the error through an FIR filter. Nothing is clipped.
class QLMRequantiser {
public:
    /// Fed back by partitions, errors of this age and more reach a sample through spectra, a segment at a
    /// time, and the newer ones directly.
    static constexpr uint32_t kSegment = 64;
    /// Up to this length every error is fed back directly, and beyond it by partitions
    /// (bench/plugins/QLMNDither). Fed back directly, errors cost about 10 ns a stereo frame and 0.12 ns a
    /// tap. Partitions cost about 35 ns and 0.014 ns a tap: they still feed back the newest kSegment - 1
    /// errors directly, one sample after another, and they transform in double precision. The two cost the
    /// same somewhere from about 210 to 290 taps, by the size of the block and from run to run; the limit is
    /// the upper end. The products' filters, of 300 taps and more, go by partitions either way.
    ///
    /// The equalisers' filters choose by the same comparison of costs but reach other lengths, since their
    /// taps are in single precision and none of their outputs waits for the one before.
    static constexpr size_t kMostDirectTaps = 288;

    /// How the errors reach the samples that follow.
    enum class Feedback { kDirect, kPartitioned };
    /// The quicker way for a filter of `length` taps.
    [[nodiscard]] static Feedback feedbackFor(size_t length);

    /// A shaping filter, ready for the requantiser of any channel.
    class Filter {
    public:
        /// First tap first; that one is taken to be 1.
        explicit Filter(std::span<const double> taps) : Filter(taps, feedbackFor(taps.size())) {}
        /// Fed back the given way; by partitions only if longer than a segment.
        Filter(std::span<const double> taps, Feedback feedback);

        [[nodiscard]] std::span<const double> taps() const { return mTaps; }
        [[nodiscard]] Feedback feedback() const { return mFeedback; }

    private:
        friend class QLMRequantiser;
        std::vector<double> mTaps;
        Feedback mFeedback;
        /// The taps after the first that act directly, last tap first, behind kChunk - 1 zeros.
        std::vector<double> mHead;
        QLMFIRPartitions<double> mPartitions; ///< the others, from kSegment on
    };

    QLMRequantiser(uint32_t maxFrames, size_t filterLength)
        : QLMRequantiser(maxFrames, filterLength, feedbackFor(filterLength)) {}
    QLMRequantiser(uint32_t maxFrames, size_t filterLength, Feedback feedback);

    /// The grid's spacing, a power of two.
    void setStep(double step) { mStep = step; }
    /// Of the length and the feedback given at construction. It must outlive its use here.
    void setFilter(const Filter& filter);

    /// Without shaping. Halves round away from zero. Earlier errors are kept for when shaping returns.
    void round(std::span<double> samples, std::span<const double> noise);
    void shape(std::span<double> samples, std::span<const double> noise);

    /// A requantiser with the samples and noise of one channel.
    struct Channel {
        QLMRequantiser& requantiser;
        std::span<double> samples;
        std::span<const double> noise;
    };
    /// Shapes several channels of one block, which is quicker than one after another. Their requantisers
    /// have filters of one length, and have shaped as many samples.
    static void shape(std::span<const Channel> channels);

    void forgetLastError() { mErrorHistory[mKeep - 1] = 0; }

private:
    /// The errors from before a chunk reach all of its samples in one convolution, off the path from one
    /// sample to the next. Only the errors made within it are fed back one by one, from registers.
    static constexpr size_t kChunk = 16;

    /// A chunk of one channel, ready to shape.
    struct Lane {
        double* samples;
        const double* noise;
        double* history; ///< where its errors go, after those of before
        const double* fromFar;
        const double* tapsEnd;
        double bias;
        std::array<double, kChunk> fromBefore;
    };

    [[nodiscard]] bool isDirect() const { return mFeedback == Feedback::kDirect; }
    void startChunk(Lane& lane, const Channel& channel, size_t first, size_t count);
    template <size_t kLanes>
    static void shapeChunk(std::array<Lane, 2>& lanes, size_t count);

    Feedback mFeedback;
    size_t mOrder;     ///< how many errors are fed back
    size_t mHeadOrder; ///< how many directly
    /// The errors kept from one block to the next: those fed back directly, and two segments for the spectra.
    size_t mKeep;
    double mStep = 1;
    const Filter* mFilter = nullptr;
    /// The last mKeep errors, oldest first, then room for those of a block.
    std::vector<double> mErrorHistory;
    vec::RealDft<double> mDft{2 * kSegment};
    QLMSpectralHistory<double> mSpectra;
    std::vector<double> mFromFar; ///< what the errors fed back through spectra add to the present segment
    uint32_t mPhase = 0;          ///< samples shaped of the present segment
    bool mFromFarIsStale = false;
};

} // namespace qlm::ndither
