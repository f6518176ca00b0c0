#include "externals/GenericAudio/QLMFIRFilter.h"

#include "platform/system/Assert.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace qlm {

namespace {

/// Up to this many taps a kernel is cheaper applied directly: fast convolution pays two transforms a segment,
/// as much as some hundreds of taps cost, before it saves anything.
constexpr uint32_t kMostDirectTaps = 512;
/// Shorter segments cost more in transforms, longer ones more in direct taps.
constexpr uint32_t kMinSegment = 64;
constexpr uint32_t kMaxSegment = 128;
static_assert(kMaxSegment <= kMostDirectTaps, "a partitioned kernel's direct part is one segment");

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
    : mSegment(segment), mTaps(length), mReversed(std::min(length, kMostDirectTaps)),
      mPartitions(segment, pieces), mAhead(numCh, segment) {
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
    const bool direct = mActiveLength <= kMostDirectTaps;
    mDirectLength = direct ? mActiveLength : mSegment;
    std::copy_n(active.rbegin() + (mActiveLength - mDirectLength), mDirectLength, mReversed.begin());
    if (direct)
        mPartitions.clear();
    else
        mPartitions.setTaps(active.subspan(mSegment), dft);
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
      mKeep(length + mSegment),
      // With room for a second length, the past moves to the front once in many short blocks, not in each.
      mHistory(numCh, mKeep + std::max(mKeep, maxFrames)), mWrite(mKeep),
      mSpectra(numCh, QLMSpectralHistory<T>(mSegment, maxPieces())),
      mDft(std::make_unique<vec::RealDft<T>>(2 * size_t{mSegment})), mKeepsSpectra(length > kMostDirectTaps) {
}

template <typename T>
typename QLMFIRFilter<T>::kernelStruct QLMFIRFilter<T>::makeKernel() const {
    return kernelStruct(mNumCh, mLength, mSegment, maxPieces());
}

template <typename T>
void QLMFIRFilter<T>::process(const QLMAudioBuffer<T>& in, uint32_t frames, kernelStruct& kernel,
                              QLMAudioBuffer<T>& out, kernelStruct* second, QLMAudioBuffer<T>* secondOut) {
    QLM_ASSERT(in.numChannels() >= mNumCh && (second == nullptr) == (secondOut == nullptr));
    for (uint32_t offset = 0; offset < frames;) {
        if (mPhase == 0)
            startSegment();
        const uint32_t piece = std::min(frames - offset, mSegment - mPhase);
        append(in, offset, piece);
        applyTo(kernel, out, offset, piece);
        if (second)
            applyTo(*second, *secondOut, offset, piece);
        mWrite += piece;
        mPhase = (mPhase + piece) % mSegment;
        offset += piece;
    }
}

/// At a segment's first sample the segment that has just ended joins the spectra. They are kept while no
/// kernel needs them too, so that one that does can start at any sample for the price of one segment's work.
template <typename T>
void QLMFIRFilter<T>::startSegment() {
    ++mSegmentCount;
    if (!mKeepsSpectra)
        return;
    for (uint32_t ch = 0; ch < mNumCh; ++ch)
        mSpectra[ch].push(mHistory.channel(ch, mWrite).last(2 * mSegment), *mDft);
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

/// A kernel that has missed the start of the present segment works out what its partitions give for it.
template <typename T>
void QLMFIRFilter<T>::catchUp(kernelStruct& kernel) {
    if (!kernel.isPartitioned() || kernel.mAheadSegment == mSegmentCount)
        return;
    for (uint32_t ch = 0; ch < mNumCh; ++ch)
        mSpectra[ch].convolve(kernel.mPartitions, kernel.mAhead.channel(ch, mSegment), *mDft);
    kernel.mAheadSegment = mSegmentCount;
}

template <typename T>
void QLMFIRFilter<T>::applyTo(kernelStruct& kernel, QLMAudioBuffer<T>& out, uint32_t offset,
                              uint32_t frames) {
    QLM_ASSERT(kernel.mSegment == mSegment && out.numChannels() >= mNumCh);
    catchUp(kernel);
    const auto taps = std::span<const T>(kernel.mReversed).first(kernel.mDirectLength);
    for (uint32_t ch = 0; ch < mNumCh; ++ch) {
        const auto result = out.channel(ch, offset + frames).last(frames);
        const auto input =
            mHistory.channel(ch, mWrite + frames - kernel.mDelay).last(frames + taps.size() - 1);
        if (taps.size() == 1)
            vec::multiply(result, input, taps[0]);
        else
            vec::convolve(result, input, taps);
        if (kernel.isPartitioned())
            vec::add(result, result, kernel.mAhead.channel(ch, mPhase + frames).last(frames));
    }
}

template <typename T>
void QLMFIRFilter<T>::clear() {
    mHistory.clear(mHistory.numFrames());
    for (QLMSpectralHistory<T>& spectra : mSpectra)
        spectra.clear();
    // What kernels have worked out ahead was of the input now forgotten.
    ++mSegmentCount;
}

template class QLMFIRFilter<float>;

} // namespace qlm
