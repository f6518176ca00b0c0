#include "externals/GenericAudio/QLMFIRFilter.h"

#include "platform/system/Assert.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace qlm {

namespace {

/// Shorter segments cost more in transforms, longer ones more in direct taps.
constexpr uint32_t kMinSegment = 64;
constexpr uint32_t kMaxSegment = 128;

/// What a sample costs a kernel split into segments, in multiply-adds of the direct sum: the taps of its
/// first segment; the transform of the input and the one back, with the copies about them; and the product of
/// the spectra of each further segment. Measured with AVX2, the transforms of 128 or 256 samples cost as much
/// a sample as about 200 taps, and a product of spectra as 8 a bin.
constexpr double splitCost(uint32_t taps, uint32_t segment) {
    constexpr double kTransformCost = 200;
    constexpr double kBinCost = 8;
    const uint32_t pieces = (taps - 1) / segment;
    return segment + kTransformCost + kBinCost * pieces * (segment + 1) / segment;
}

// Kernels break even at about 290 taps with segments of 64, and about 310 with segments of 128.
static_assert(splitCost(320, 64) < 320 && splitCost(256, 64) > 256);
static_assert(splitCost(384, 128) < 384 && splitCost(320, 128) > 320);

} // namespace

template <typename T>
uint32_t QLMFIRFilter<T>::segmentFor(uint32_t length) {
    // A segment of about the square root of eight times the length balances the direct taps against the
    // products of spectra, of which there are length / segment a bin, within the bounds that the transforms
    // set.
    const auto balanced = std::bit_floor(static_cast<uint32_t>(std::sqrt(8.0 * length)));
    return std::clamp(balanced, kMinSegment, kMaxSegment);
}

template <typename T>
QLMFIRFilter<T>::kernelStruct::kernelStruct(uint32_t numCh, uint32_t length, uint32_t segment,
                                            uint32_t pieces)
    : mSegment(segment), mTaps(length), mReversed(length), mPartitions(segment, pieces),
      mAhead(numCh, segment) {
    setIdentity(0);
}

template <typename T>
void QLMFIRFilter<T>::kernelStruct::setIdentity(uint32_t delay) {
    QLM_ASSERT(delay < mTaps.size());
    mActiveLength = delay + 1;
    std::fill_n(mTaps.begin(), mActiveLength, T{0});
    mTaps[delay] = 1;
    mDelay = delay;
    mDirectLength = 1;
    mReversed[0] = 1;
    mPartitions.clear();
}

template <typename T>
void QLMFIRFilter<T>::kernelStruct::setTaps(std::span<const double> taps, double trimThreshold,
                                            vec::RealDft<T>& dft) {
    QLM_ASSERT(!taps.empty() && taps.size() <= mTaps.size());
    mActiveLength = static_cast<uint32_t>(taps.size());
    while (mActiveLength > 1 && std::abs(static_cast<T>(taps[mActiveLength - 1])) <= trimThreshold)
        --mActiveLength;

    // A subnormal tap would slow every sample it meets.
    std::transform(taps.begin(), taps.begin() + mActiveLength, mTaps.begin(), [](double tap) {
        return std::abs(tap) < std::numeric_limits<T>::min() ? T{0} : static_cast<T>(tap);
    });
    mDelay = 0;

    const std::span active = std::span(mTaps).first(mActiveLength);
    const bool direct = mActiveLength <= mSegment || mActiveLength <= splitCost(mActiveLength, mSegment);
    mDirectLength = direct ? mActiveLength : mSegment;
    std::copy_n(active.rbegin() + (mActiveLength - mDirectLength), mDirectLength, mReversed.begin());
    if (direct)
        mPartitions.clear();
    else
        mPartitions.setTaps(active.subspan(mSegment), dft);
    // Whatever the old taps worked out ahead, the new ones work out again.
    mAheadSegment = ~0ull;
}

template <typename T>
bool QLMFIRFilter<T>::kernelStruct::operator==(const kernelStruct& other) const {
    return mActiveLength == other.mActiveLength && mDelay == other.mDelay &&
           std::equal(mTaps.begin(), mTaps.begin() + mActiveLength, other.mTaps.begin());
}

template <typename T>
QLMFIRFilter<T>::QLMFIRFilter(uint32_t numCh, uint32_t maxFrames, uint32_t length)
    : mNumCh(numCh), mLength(length), mSegment(std::min(segmentFor(length), std::bit_ceil(length))),
      // Two segments more than a kernel's pieces: the window of the oldest spectrum reaches a segment further
      // back, and the present segment may have begun.
      mKeep((maxPieces() + 2) * mSegment), mRoom(std::max({maxFrames, mKeep, 1u})),
      mHistory(numCh, mKeep + mRoom), mWrite(mKeep),
      mSpectra(numCh, QLMSpectralHistory<T>(mSegment, maxPieces())),
      mSpectraDepth(mSpectra.empty() ? 0 : mSpectra[0].capacity()),
      mDft(std::make_unique<vec::RealDft<T>>(2 * size_t{mSegment})) {}

template <typename T>
typename QLMFIRFilter<T>::kernelStruct QLMFIRFilter<T>::makeKernel() const {
    return kernelStruct(mNumCh, mLength, mSegment, maxPieces());
}

template <typename T>
void QLMFIRFilter<T>::process(const QLMAudioBuffer<T>& in, uint32_t frames, kernelStruct& kernel,
                              QLMAudioBuffer<T>& out, kernelStruct* second, QLMAudioBuffer<T>* secondOut) {
    QLM_ASSERT(in.numChannels() >= mNumCh && (second == nullptr) == (secondOut == nullptr));
    const uint32_t depth = std::max(kernel.mPartitions.count(), second ? second->mPartitions.count() : 0);
    for (uint32_t offset = 0; offset < frames;) {
        const uint32_t part = std::min(frames - offset, mRoom);
        append(in, offset, part);
        // The samples just taken in are read from the history, so `out` may be `in`.
        applyDirectly(kernel, out, offset, part);
        if (second)
            applyDirectly(*second, *secondOut, offset, part);
        if (depth > 0)
            keepSpectra(depth);

        for (uint32_t done = 0; done < part;) {
            const uint32_t piece = std::min(part - done, mSegment - mPhase);
            if (depth > 0) {
                addAhead(kernel, out, offset + done, piece);
                if (second)
                    addAhead(*second, *secondOut, offset + done, piece);
            }
            done += piece;
            mWrite += piece;
            mPhase += piece;
            if (mPhase < mSegment)
                continue;
            mPhase = 0;
            ++mSegmentCount;
            if (depth > 0) {
                // The segment that has just ended joins the spectra.
                for (uint32_t ch = 0; ch < mNumCh; ++ch)
                    mSpectra[ch].push(window(ch, 0), *mDft);
                mSpectraCount = mSegmentCount;
                mSpectraDepth = std::min(mSpectraDepth + 1, mSpectra[0].capacity());
            }
        }
        offset += part;
    }
}

template <typename T>
void QLMFIRFilter<T>::append(const QLMAudioBuffer<T>& in, uint32_t offset, uint32_t frames) {
    if (mWrite + frames > mHistory.numFrames()) {
        for (uint32_t ch = 0; ch < mNumCh; ++ch)
            vec::copy(mHistory.channel(ch, mKeep), mHistory.channel(ch, mWrite).last(mKeep));
        mWrite = mKeep;
    }
    for (uint32_t ch = 0; ch < mNumCh; ++ch)
        vec::copy(mHistory.channel(ch, mWrite + frames).last(frames),
                  in.channel(ch, offset + frames).last(frames));
}

/// The taps that act directly, on the `frames` samples just taken in at mWrite.
template <typename T>
void QLMFIRFilter<T>::applyDirectly(const kernelStruct& kernel, QLMAudioBuffer<T>& out, uint32_t offset,
                                    uint32_t frames) {
    QLM_ASSERT(kernel.mSegment == mSegment && out.numChannels() >= mNumCh);
    const auto taps = std::span<const T>(kernel.mReversed).first(kernel.mDirectLength);
    for (uint32_t ch = 0; ch < mNumCh; ++ch) {
        const auto result = out.channel(ch, offset + frames).last(frames);
        const auto input =
            mHistory.channel(ch, mWrite + frames - kernel.mDelay).last(frames + taps.size() - 1);
        if (taps.size() == 1)
            vec::multiply(result, input, taps[0]);
        else
            vec::convolve(result, input, taps);
    }
}

/// Before a split kernel of `depth` pieces is applied, the spectra that were left out while no kernel needed
/// them are worked out from the samples kept: the segments that have ended since, and older ones that it
/// reaches further back than the spectra still go.
template <typename T>
void QLMFIRFilter<T>::keepSpectra(uint32_t pieces) {
    const uint32_t capacity = mSpectra[0].capacity();
    QLM_ASSERT(pieces <= capacity);
    const uint32_t depth = piecesHeard(pieces);
    const uint64_t missed = mSegmentCount - mSpectraCount;
    if (missed > 0) {
        // Those of the missed segments that the kernel does not reach are skipped, and break the run.
        const bool skips = missed > depth;
        const uint32_t filled = skips ? depth : static_cast<uint32_t>(missed);
        if (skips)
            for (QLMSpectralHistory<T>& spectra : mSpectra)
                spectra.skip(static_cast<uint32_t>((missed - depth) % capacity));
        for (uint32_t age = filled; age-- > 0;)
            for (uint32_t ch = 0; ch < mNumCh; ++ch)
                mSpectra[ch].push(window(ch, age), *mDft);
        mSpectraDepth = std::min((skips ? 0 : mSpectraDepth) + filled, capacity);
        mSpectraCount = mSegmentCount;
    }
    for (; mSpectraDepth < depth; ++mSpectraDepth)
        for (uint32_t ch = 0; ch < mNumCh; ++ch)
            mSpectra[ch].replace(mSpectraDepth, window(ch, mSpectraDepth), *mDft);
}

template <typename T>
std::span<const T> QLMFIRFilter<T>::window(uint32_t ch, uint32_t age) {
    const uint32_t end = mWrite - mPhase - age * mSegment;
    QLM_ASSERT(end >= 2 * mSegment + mWrite - mKeep);
    return mHistory.channel(ch, end).last(2 * mSegment);
}

/// The part of a split kernel's output that its pieces after the first work out ahead, for `frames` samples
/// of the present segment. A kernel that has missed the start of the segment works it out now.
template <typename T>
void QLMFIRFilter<T>::addAhead(kernelStruct& kernel, QLMAudioBuffer<T>& out, uint32_t offset,
                               uint32_t frames) {
    if (!kernel.isPartitioned())
        return;
    if (kernel.mAheadSegment != mSegmentCount) {
        const uint32_t heard = piecesHeard(kernel.mPartitions.count());
        for (uint32_t ch = 0; ch < mNumCh; ++ch)
            mSpectra[ch].convolve(kernel.mPartitions, kernel.mAhead.channel(ch, mSegment), *mDft, heard);
        kernel.mAheadSegment = mSegmentCount;
    }
    for (uint32_t ch = 0; ch < mNumCh; ++ch) {
        const auto result = out.channel(ch, offset + frames).last(frames);
        vec::add(result, result, kernel.mAhead.channel(ch, mPhase + frames).last(frames));
    }
}

/// The samples kept are cleared. The spectra are left as they are: those of the segments before now are of
/// silence, and no kernel applies them.
template <typename T>
void QLMFIRFilter<T>::clear() {
    mWrite = mKeep;
    for (uint32_t ch = 0; ch < mNumCh; ++ch)
        std::ranges::fill(mHistory.channel(ch, mKeep), T{0});
    // What kernels have worked out ahead was of the input now forgotten.
    ++mSegmentCount;
    mSpectraCount = mSegmentCount;
    mSpectraDepth = 0;
    mClearedSegment = mSegmentCount;
}

template class QLMFIRFilter<float>;

} // namespace qlm
