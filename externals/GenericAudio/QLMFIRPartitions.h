#pragma once

#include "platform/audio/RealDft.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace qlm {

/// The taps of a kernel beyond its first segment, as the spectra of segment-long pieces: what
/// QLMSpectralHistory multiplies its past input by. The spectra are scaled so that the inverse transform
/// gives the output at its proper level.
template <typename T>
class QLMFIRPartitions {
public:
    QLMFIRPartitions() = default;
    /// Room for `maxCount` pieces of `segment` taps.
    QLMFIRPartitions(uint32_t segment, uint32_t maxCount);

    /// Takes the taps that follow the first segment, first tap first; piece p holds those from p * segment
    /// on. `dft` is of twice the segment.
    void setTaps(std::span<const T> taps, vec::RealDft<T>& dft);
    void clear() { mCount = 0; }

    [[nodiscard]] uint32_t count() const { return mCount; }
    [[nodiscard]] uint32_t segment() const { return mSegment; }
    /// The pieces' spectra, laid out for `vec::sumSpectra`.
    [[nodiscard]] std::span<const T> spectra() const {
        return std::span(mSpectra).first(2 * mCount * mStride);
    }

private:
    uint32_t mSegment = 0;
    size_t mStride = 0;
    uint32_t mCount = 0;
    std::vector<T> mSpectra;
};

/// Copies the spectrum that `dft` holds into `slot`, of twice the stride, as `vec::sumSpectra` reads it.
template <typename T>
void keepSpectrum(std::span<T> slot, vec::RealDft<T>& dft) {
    const size_t stride = slot.size() / 2;
    std::ranges::copy(dft.real(), slot.begin());
    std::ranges::copy(dft.imaginary(), slot.begin() + static_cast<ptrdiff_t>(stride));
}

} // namespace qlm
