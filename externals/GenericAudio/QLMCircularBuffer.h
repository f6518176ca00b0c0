#pragma once

#include "externals/GenericAudio/QLMAudioBuffer.h"
#include "platform/audio/MirroredRing.h"

namespace qlm {

/// A delay line or history of several channels, in which any run of past samples is one plain array.
template <typename T>
class QLMCircularBuffer {
public:
    /// With `zeroFill` it starts, and is cleared to, full of silence; otherwise empty. Throws std::bad_alloc
    /// if its memory cannot be mapped.
    QLMCircularBuffer(uint32_t numCh, uint32_t capacity, bool zeroFill);

    [[nodiscard]] uint32_t capacity() const { return mCapacity; }
    [[nodiscard]] uint32_t fill() const { return mFill; }

    /// Everything held, oldest sample first. Its address is null while there is nothing.
    [[nodiscard]] std::span<T> held(uint32_t ch) const;
    /// The newest `frames` samples as they were `delay` samples ago.
    [[nodiscard]] std::span<const T> delayed(uint32_t ch, uint32_t frames, uint32_t delay) const;

    void clear();
    /// Appends silence, if there is room for all of it.
    void fillWithZeros(uint32_t frames);
    /// Appends a block, if there is room for all of it; with `consumeFirst` as many old frames make way. A
    /// mono block feeds every channel, and one of any other width than the buffer's is ignored.
    void fillAndTap(const QLMAudioBuffer<T>& block, uint32_t frames, bool consumeFirst);
    /// Drops the oldest frames.
    void consume(uint32_t frames);

private:
    /// Has `write(ch, span)` fill the new frames of each channel.
    template <typename Writer>
    void append(uint32_t frames, Writer write);

    uint32_t mNumCh;
    uint32_t mCapacity;
    uint32_t mFill = 0;
    bool mZeroFill;
    std::vector<std::unique_ptr<audio::MirroredRing>> mRings;
};

} // namespace qlm
