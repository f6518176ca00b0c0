#include "externals/GenericAudio/QLMFIRFilter.h"

#include "platform/system/Assert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qlm {

template <typename T>
QLMFIRFilter<T>::kernelStruct::kernelStruct(uint32_t length) : mReversed(length) {
    setIdentity(0);
}

template <typename T>
void QLMFIRFilter<T>::kernelStruct::setIdentity(uint32_t delay) {
    QLM_ASSERT(delay < mReversed.size());
    mActiveLength = delay + 1;
    std::fill_n(mReversed.begin(), mActiveLength, T{0});
    mReversed[0] = 1;
}

template <typename T>
void QLMFIRFilter<T>::kernelStruct::setTaps(std::span<const double> taps, double trimThreshold) {
    QLM_ASSERT(!taps.empty() && taps.size() <= mReversed.size());
    mActiveLength = taps.size();
    while (mActiveLength > 1 && std::abs(static_cast<T>(taps[mActiveLength - 1])) <= trimThreshold)
        --mActiveLength;

    // A subnormal tap would slow every sample it meets.
    std::transform(taps.rend() - mActiveLength, taps.rend(), mReversed.begin(), [](double tap) {
        return std::abs(tap) < std::numeric_limits<T>::min() ? T{0} : static_cast<T>(tap);
    });
}

// With room for a second length, the past moves to the front once in many short blocks, not in each.
template <typename T>
QLMFIRFilter<T>::QLMFIRFilter(uint32_t numCh, uint32_t maxFrames, uint32_t length)
    : mLength(length), mHistory(numCh, length + std::max(length, maxFrames)), mBlockStart(length) {}

template <typename T>
void QLMFIRFilter<T>::append(const QLMAudioBuffer<T>& block, uint32_t frames) {
    QLM_ASSERT(mLength + frames <= mHistory.numFrames());
    mBlockStart += mBlockFrames;
    mBlockFrames = frames;
    if (mBlockStart + frames > mHistory.numFrames()) {
        for (uint32_t ch = 0; ch < mHistory.numChannels(); ++ch)
            vec::copy(mHistory.channel(ch, mLength), mHistory.channel(ch, mBlockStart).last(mLength));
        mBlockStart = mLength;
    }
    mHistory.fillAtTap(block, frames, mBlockStart);
}

template <typename T>
void QLMFIRFilter<T>::convolve(const kernelStruct& kernel, QLMAudioBuffer<T>& out) const {
    const auto taps = kernel.reversedTaps();
    QLM_ASSERT(taps.size() <= mLength);
    for (uint32_t ch = 0; ch < std::min(out.numChannels(), mHistory.numChannels()); ++ch) {
        const auto input =
            mHistory.channel(ch, mBlockStart + mBlockFrames).last(mBlockFrames + taps.size() - 1);
        if (taps.size() == 1)
            vec::multiply(out.channel(ch, mBlockFrames), input, taps[0]);
        else
            vec::convolve(out.channel(ch, mBlockFrames), input, taps);
    }
}

template <typename T>
void QLMFIRFilter<T>::clear() {
    mHistory.clear(mHistory.numFrames());
}

template class QLMFIRFilter<float>;

} // namespace qlm
