#pragma once

#include "externals/GenericAudio/QLMFIRPartitions.h"

#include <optional>

namespace qlm {

/// The recent past of one signal as the spectra of its segments, from which the part of a convolution
/// that reaches at least one segment back is worked out a segment at a time, before that segment's input
/// is known. That part costs two transforms and a product of spectra for each segment of the kernel, and
/// adds no latency.
///
/// Taps from one segment on act on input from before the segment that they are heard in. Where s is the
/// first sample of a segment, `convolve` gives, for i below the segment's length,
///
///     out[i] = the sum over taps m >= segment of tap[m] * x[s + i - m].
template <typename T>
class QLMSpectralHistory {
public:
    QLMSpectralHistory() = default;
    /// Remembers enough for kernels of up to `maxCount` pieces after their first segment.
    QLMSpectralHistory(uint32_t segment, uint32_t maxCount);

    /// Takes in the segment that has just ended. `window` holds it and, before it, the one that came before.
    /// `dft` is of twice the segment.
    void push(std::span<const T> window, vec::RealDft<T>& dft);
    /// Moves on by `count` segments whose spectra are left out, for `replace` to fill in if they are needed.
    void skip(uint32_t count);
    /// Sets the spectrum of the segment that ended `age` segments before the newest, from its window as
    /// `push` takes it.
    void replace(uint32_t age, std::span<const T> window, vec::RealDft<T>& dft);
    /// How many segments it remembers.
    [[nodiscard]] uint32_t capacity() const { return mCount; }
    /// The next segment's outputs by `partitions`, of as many pieces as this remembers at most. Of those,
    /// only the first `heard` are applied, if given: the input that the others would meet was silent.
    void convolve(const QLMFIRPartitions<T>& partitions, std::span<T> out, vec::RealDft<T>& dft,
                  std::optional<uint32_t> heard = {}) const;

private:
    uint32_t mSegment = 0;
    size_t mStride = 0;
    uint32_t mCount = 0;
    /// The ring of spectra, newest first, written twice so that any run of mCount lies in one piece.
    std::vector<T> mSpectra;
    uint32_t mNewest = 0;
};

} // namespace qlm
