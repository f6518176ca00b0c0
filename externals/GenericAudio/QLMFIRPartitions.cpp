/*
 * Cuts the later taps of a long FIR kernel into equal pieces and keeps the spectrum of each, ready
 * for convolution by multiplying spectra. The constructor sets aside all the storage, and setTaps
 * refills it, overwriting the signal of the caller's transform on the way.
 */
#include "externals/GenericAudio/QLMFIRPartitions.h"

#include "platform/audio/Vector.h"
#include "platform/system/Assert.h"

#include <algorithm>

namespace qlm {

template <typename T>
QLMFIRPartitions<T>::QLMFIRPartitions(uint32_t segment, uint32_t maxCount)
    : mSegment(segment), mStride(vec::spectrumStride(segment + 1)), mSpectra(2 * maxCount * mStride) {}

template <typename T>
void QLMFIRPartitions<T>::setTaps(std::span<const T> taps, vec::RealDft<T>& dft) {
    QLM_ASSERT(dft.length() == 2 * size_t{mSegment});
    // Rounds up, so that a partial last piece counts: 1000 taps in segments of 256 make 4 pieces,
    // the last with 232 taps.
    mCount = static_cast<uint32_t>((taps.size() + mSegment - 1) / mSegment);
    QLM_ASSERT(2 * mCount * mStride <= mSpectra.size());

    // The inverse transform is unscaled, and its last half is the output (overlap-save).
    const T scale = T{1} / static_cast<T>(dft.length());
    const auto signal = dft.signal();
    for (uint32_t p = 0; p < mCount; ++p) {
        const auto piece = taps.subspan(size_t{p} * mSegment)
                               .first(std::min<size_t>(mSegment, taps.size() - p * size_t{mSegment}));
        // The second half must be zero for every piece, and a short last piece must not keep taps
        // of the one before.
        std::ranges::fill(signal, T{0});
        vec::multiply(signal.first(piece.size()), piece, scale);
        dft.forward();

        keepSpectrum(std::span(mSpectra).subspan(2 * p * mStride, 2 * mStride), dft);
    }
}

template class QLMFIRPartitions<float>;
template class QLMFIRPartitions<double>;

} // namespace qlm
