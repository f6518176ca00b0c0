#pragma once

#include "platform/audio/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

/// A block of planar audio, float or double. It either owns its samples or only points at channels
/// that are owned elsewhere, such as the host's.
template <typename T>
class QLMAudioBuffer {
public:
    QLMAudioBuffer() = default;
    /// Owns `numFrames` zeroed samples per channel. With no frames it only holds pointers, to be
    /// given with `setChannel`.
    explicit QLMAudioBuffer(uint32_t numCh, uint32_t numFrames = 0);

    QLMAudioBuffer(QLMAudioBuffer&&) noexcept = default;
    QLMAudioBuffer& operator=(QLMAudioBuffer&&) noexcept = default;

    [[nodiscard]] uint32_t numChannels() const { return static_cast<uint32_t>(mChannels.size()); }
    /// Frames owned per channel; 0 for a block of pointers.
    [[nodiscard]] uint32_t numFrames() const { return mNumFrames; }

    /// The first `frames` samples of a channel.
    [[nodiscard]] std::span<T> channel(uint32_t ch, uint32_t frames) { return {mChannels[ch], frames}; }
    [[nodiscard]] std::span<const T> channel(uint32_t ch, uint32_t frames) const {
        return {mChannels[ch], frames};
    }

    [[nodiscard]] T* data(uint32_t ch) { return mChannels[ch]; }
    [[nodiscard]] const T* data(uint32_t ch) const { return mChannels[ch]; }
    void setChannel(uint32_t ch, T* samples) { mChannels[ch] = samples; }

    /// Copies `frames` samples per channel, converting their precision if need be. A mono source
    /// fills every channel; otherwise the channels that both blocks have are copied.
    template <typename Source>
    void fill(const QLMAudioBuffer<Source>& source, uint32_t frames) {
        fillAtTap(source, frames, 0);
    }

    /// As `fill`, writing from frame `tap` on.
    template <typename Source>
    void fillAtTap(const QLMAudioBuffer<Source>& source, uint32_t frames, uint32_t tap);

    /// Silences the first `frames` samples of every channel.
    void clear(uint32_t frames);

    /// Multiplies every channel by a constant or by a gain per frame.
    void multiply(const vec::Operand<T>& gain, uint32_t frames);

    /// The largest magnitude in any channel.
    [[nodiscard]] T peak(uint32_t frames) const;

private:
    uint32_t mNumFrames = 0;
    std::vector<T> mSamples;
    std::vector<T*> mChannels;
};

} // namespace qlm
