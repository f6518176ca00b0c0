#pragma once

#include "externals/GenericAudio/QLMAudioBuffer.h"
#include "externals/GenericAudio/QLMSpectralHistory.h"

namespace qlm {

/// Convolution with no latency, for kernels of up to the length it is made for, and blocks of any length. It
/// keeps each channel's past input, to which any kernel can be applied: a new kernel has no start-up
/// transient, and two kernels in a crossfade share the work of remembering.
///
/// A kernel is applied directly or, where that costs more, split: its first segment directly and the rest by
/// fast convolution a segment at a time (QLMSpectralHistory), which for a kernel of thousands of taps costs a
/// small fraction of the direct sum. The past input is kept as spectra only while a split kernel is in use;
/// one that comes later first works out those that it lacks from the samples kept.
template <typename T>
class QLMFIRFilter {
public:
    /// The taps of one filter, and the part of its output that it has worked out ahead.
    class kernelStruct {
    public:
        kernelStruct() = default;

        /// A pure delay of `delay` samples, below the filter's length.
        void setIdentity(uint32_t delay);
        /// Takes taps, first tap first, without the tail whose magnitudes do not exceed `trimThreshold`.
        /// `dft` is the filter's `makeDft()`, or the filter's own on the thread that filters.
        void setTaps(std::span<const double> taps, double trimThreshold, vec::RealDft<T>& dft);

        /// The taps that are convolved.
        [[nodiscard]] uint32_t activeLength() const { return mActiveLength; }
        [[nodiscard]] bool isPartitioned() const { return mPartitions.count() > 0; }
        /// Whether the two filter alike.
        [[nodiscard]] bool operator==(const kernelStruct& other) const;

    private:
        friend class QLMFIRFilter;
        kernelStruct(uint32_t numCh, uint32_t length, uint32_t segment, uint32_t pieces);

        uint32_t mSegment = 1;
        std::vector<T> mTaps; ///< first tap first, mActiveLength of them
        uint32_t mActiveLength = 1;
        uint32_t mDelay = 0;
        std::vector<T> mReversed; ///< those applied directly, last tap first, mDirectLength of them
        uint32_t mDirectLength = 1;
        QLMFIRPartitions<T> mPartitions;
        QLMAudioBuffer<T> mAhead;       ///< per channel, what the partitions give for the present segment
        uint64_t mAheadSegment = ~0ull; ///< which segment that is
    };

    QLMFIRFilter() = default;
    /// Blocks of up to `maxFrames`, or of what the filter keeps of the past if that is more, are taken in at
    /// once, and longer ones in parts.
    QLMFIRFilter(uint32_t numCh, uint32_t maxFrames, uint32_t length);

    /// A unit impulse, sized for this filter.
    [[nodiscard]] kernelStruct makeKernel() const;
    /// A transform for `kernelStruct::setTaps` on another thread.
    [[nodiscard]] vec::RealDft<T> makeDft() const { return vec::RealDft<T>(2 * size_t{mSegment}); }
    /// The one that this filter uses, for designs on its own thread.
    [[nodiscard]] vec::RealDft<T>& dft() { return *mDft; }

    /// Takes in the next `frames` samples of every channel and writes what `kernel` makes of them to `out`,
    /// which may be `in`, and what `second` makes of them, if given, to `secondOut`.
    void process(const QLMAudioBuffer<T>& in, uint32_t frames, kernelStruct& kernel, QLMAudioBuffer<T>& out,
                 kernelStruct* second = nullptr, QLMAudioBuffer<T>* secondOut = nullptr);

    /// Forgets the input so far.
    void clear();

private:
    /// Samples in a segment, by the filter's length.
    [[nodiscard]] static uint32_t segmentFor(uint32_t length);

    void append(const QLMAudioBuffer<T>& in, uint32_t offset, uint32_t frames);
    void applyDirectly(const kernelStruct& kernel, QLMAudioBuffer<T>& out, uint32_t offset, uint32_t frames);
    void keepSpectra(uint32_t pieces);
    /// Of a split kernel's first `pieces`, those that reach input since it was last all silent: the others
    /// meet silence, and are left out.
    [[nodiscard]] uint32_t piecesHeard(uint32_t pieces) const {
        return static_cast<uint32_t>(std::min<uint64_t>(pieces, mSegmentCount - mClearedSegment));
    }
    void addAhead(kernelStruct& kernel, QLMAudioBuffer<T>& out, uint32_t offset, uint32_t frames);
    /// The window of two segments that ends with the one `age` segments before the last that has ended.
    [[nodiscard]] std::span<const T> window(uint32_t ch, uint32_t age);
    /// Of a kernel of the filter's length, after its first segment.
    [[nodiscard]] uint32_t maxPieces() const { return std::max((mLength + mSegment - 1) / mSegment, 2u) - 1; }

    uint32_t mNumCh = 0;
    uint32_t mLength = 0;
    uint32_t mSegment = 1;
    /// Past samples that the history holds at least: enough for every spectrum that a kernel may need.
    uint32_t mKeep = 0;
    /// Frames taken in at once. Room for more than a block moves the past to the front once in many short
    /// blocks rather than in each.
    uint32_t mRoom = 0;
    QLMAudioBuffer<T> mHistory;
    uint32_t mWrite = 0;                         ///< where the next sample goes
    uint32_t mPhase = 0;                         ///< samples taken in of the present segment
    uint64_t mSegmentCount = 0;                  ///< segments that have ended
    std::vector<QLMSpectralHistory<T>> mSpectra; ///< by channel
    uint64_t mSpectraCount = 0;   ///< the value of mSegmentCount that the newest spectra are of
    uint32_t mSpectraDepth = 0;   ///< how many of the newest spectra are of the input
    uint64_t mClearedSegment = 0; ///< the value of mSegmentCount when the input was last all silent
    std::unique_ptr<vec::RealDft<T>> mDft;
};

} // namespace qlm
