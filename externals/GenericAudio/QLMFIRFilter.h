#pragma once

#include "externals/GenericAudio/QLMAudioBuffer.h"

namespace qlm {

/// Direct convolution, with no latency. It keeps each channel's past input, to which any kernel up
/// to its length can be applied: a new kernel has no start-up transient.
template <typename T>
class QLMFIRFilter {
public:
    /// The taps of one filter; a unit impulse as constructed.
    class kernelStruct {
    public:
        explicit kernelStruct(uint32_t length = 1);

        /// A pure delay of `delay` samples.
        void setIdentity(uint32_t delay);
        /// Takes taps, first tap first, without the tail whose magnitudes do not exceed `trimThreshold`.
        void setTaps(std::span<const double> taps, double trimThreshold);

        /// The taps in use, last tap first.
        [[nodiscard]] std::span<const T> reversedTaps() const { return {mReversed.data(), mActiveLength}; }

    private:
        std::vector<T> mReversed;
        size_t mActiveLength = 1;
    };

    QLMFIRFilter() = default;
    QLMFIRFilter(uint32_t numCh, uint32_t maxFrames, uint32_t length);

    /// Takes in the next `frames` samples of every channel.
    void append(const QLMAudioBuffer<T>& block, uint32_t frames);
    /// Writes what `kernel` makes of the block last taken in.
    void convolve(const kernelStruct& kernel, QLMAudioBuffer<T>& out) const;

    /// Forgets the input so far.
    void clear();

private:
    uint32_t mLength = 0;
    QLMAudioBuffer<T> mHistory;
    uint32_t mBlockStart = 0; ///< mLength past samples lie before it
    uint32_t mBlockFrames = 0;
};

} // namespace qlm
