/*
 * Keeps the recent samples of several channels, one mirrored ring per channel, with a single frame
 * count for them all. New frames enter through append(), which writes at each head before
 * producing, and old ones leave through consume(); both move every ring by the same amount so that
 * mFill stays true for each.
 */
#include "externals/GenericAudio/QLMCircularBuffer.h"

#include "platform/system/Assert.h"

#include <algorithm>
#include <new>

namespace qlm {

template <typename T>
QLMCircularBuffer<T>::QLMCircularBuffer(uint32_t numCh, uint32_t capacity, bool zeroFill)
    : mNumCh(numCh), mCapacity(capacity), mZeroFill(zeroFill) {
    while (mRings.size() < numCh) {
        auto ring = audio::MirroredRing::create(capacity * sizeof(T));
        if (!ring)
            throw std::bad_alloc();
        mRings.push_back(std::move(ring));
    }
    clear();
}

template <typename T>
std::span<T> QLMCircularBuffer<T>::held(uint32_t ch) const {
    return {mFill > 0 ? reinterpret_cast<T*>(mRings[ch]->tail()) : nullptr, mFill};
}

template <typename T>
std::span<const T> QLMCircularBuffer<T>::delayed(uint32_t ch, uint32_t frames, uint32_t delay) const {
    QLM_ASSERT(frames + delay <= mFill);
    // With 1000 frames held, 100 frames at a delay of 50 start at index 850 and end 50 short of
    // the newest.
    return held(ch).subspan(mFill - frames - delay, frames);
}

template <typename T>
void QLMCircularBuffer<T>::clear() {
    consume(mFill);
    if (mZeroFill)
        fillWithZeros(mCapacity);
}

template <typename T>
void QLMCircularBuffer<T>::fillWithZeros(uint32_t frames) {
    append(frames, [](uint32_t, std::span<T> room) { std::ranges::fill(room, T{0}); });
}

template <typename T>
void QLMCircularBuffer<T>::fillAndTap(const QLMAudioBuffer<T>& block, uint32_t frames, bool consumeFirst) {
    const bool mono = block.numChannels() == 1;
    // Checked before anything is consumed, so an ignored block leaves the history as it was.
    if (!mono && block.numChannels() != mNumCh)
        return;
    // A full buffer has no room, and append() would drop the block unless old frames went first.
    if (consumeFirst)
        consume(frames);
    append(frames,
           [&](uint32_t ch, std::span<T> room) { vec::copy(room, block.channel(mono ? 0 : ch, frames)); });
}

template <typename T>
void QLMCircularBuffer<T>::consume(uint32_t frames) {
    // mFill is unsigned, so `frames` must not exceed it.
    for (const auto& ring : mRings)
        ring->consume(frames * sizeof(T));
    mFill -= frames;
}

template <typename T>
template <typename Writer>
void QLMCircularBuffer<T>::append(uint32_t frames, Writer write) {
    if (frames > mCapacity - mFill)
        return;
    for (uint32_t ch = 0; ch < mNumCh; ++ch) {
        write(ch, std::span(reinterpret_cast<T*>(mRings[ch]->head()), frames));
        mRings[ch]->produce(frames * sizeof(T));
    }
    mFill += frames;
}

template class QLMCircularBuffer<float>;
template class QLMCircularBuffer<double>;

} // namespace qlm
