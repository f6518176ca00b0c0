/*
 * Lays out planar audio in a single allocation and runs copies, gains and peak searches over it
 * channel by channel. The operations go through the channel pointers, so owned samples and samples
 * owned elsewhere are treated alike. A block built without frames needs its pointers set before
 * any of these run.
 */
#include "externals/GenericAudio/QLMAudioBuffer.h"

#include <algorithm>
#include <memory>

namespace qlm {

namespace {

/// Channels start on a cache line, so that no vector access straddles two.
constexpr size_t kCacheLineBytes = 64;

} // namespace

template <typename T>
QLMAudioBuffer<T>::QLMAudioBuffer(uint32_t numCh, uint32_t numFrames)
    : mNumFrames(numFrames), mChannels(numCh) {
    if (numFrames == 0)
        return;

    constexpr size_t kLine = kCacheLineBytes / sizeof(T);
    // Each channel is rounded up to whole cache lines: 100 floats take 112, as a line holds 16.
    // The extra line at the end leaves room to move the start up to a 64-byte boundary.
    const size_t stride = (numFrames + kLine - 1) / kLine * kLine;
    mSamples.resize(numCh * stride + kLine);

    void* first = mSamples.data();
    size_t room = mSamples.size() * sizeof(T);
    std::align(kCacheLineBytes, numCh * stride * sizeof(T), first, room);
    // These point into the heap storage of mSamples, which a move of the block hands over, so they
    // stay valid in the new owner.
    for (uint32_t ch = 0; ch < numCh; ++ch)
        mChannels[ch] = static_cast<T*>(first) + ch * stride;
}

template <typename T>
template <typename Source>
void QLMAudioBuffer<T>::fillAtTap(const QLMAudioBuffer<Source>& source, uint32_t frames, uint32_t tap) {
    const bool fansOut = source.numChannels() == 1;
    const uint32_t count = fansOut ? numChannels() : std::min(numChannels(), source.numChannels());
    for (uint32_t ch = 0; ch < count; ++ch)
        vec::copy(std::span(data(ch) + tap, frames), source.channel(fansOut ? 0 : ch, frames));
}

template <typename T>
void QLMAudioBuffer<T>::clear(uint32_t frames) {
    for (T* samples : mChannels)
        std::fill_n(samples, frames, T{0});
}

template <typename T>
void QLMAudioBuffer<T>::multiply(const vec::Operand<T>& gain, uint32_t frames) {
    if (gain.isConstant() && gain.constant() == 1)
        return;
    for (uint32_t ch = 0; ch < numChannels(); ++ch)
        vec::multiply(channel(ch, frames), channel(ch, frames), gain);
}

template <typename T>
T QLMAudioBuffer<T>::peak(uint32_t frames) const {
    // Starting from 0, a block without channels has a peak of 0.
    T largest = 0;
    for (uint32_t ch = 0; ch < numChannels(); ++ch)
        largest = std::max(largest, vec::peak(channel(ch, frames)));
    return largest;
}

// The templates are defined in this unit, so other units can link only the types named here.
template class QLMAudioBuffer<float>;
template class QLMAudioBuffer<double>;
template void QLMAudioBuffer<float>::fillAtTap(const QLMAudioBuffer<float>&, uint32_t, uint32_t);
template void QLMAudioBuffer<float>::fillAtTap(const QLMAudioBuffer<double>&, uint32_t, uint32_t);
template void QLMAudioBuffer<double>::fillAtTap(const QLMAudioBuffer<float>&, uint32_t, uint32_t);
template void QLMAudioBuffer<double>::fillAtTap(const QLMAudioBuffer<double>&, uint32_t, uint32_t);

} // namespace qlm
