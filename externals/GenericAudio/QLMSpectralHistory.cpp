#include "externals/GenericAudio/QLMSpectralHistory.h"

#include "platform/audio/Vector.h"
#include "platform/system/Assert.h"

#include <algorithm>

namespace qlm {

template <typename T>
QLMSpectralHistory<T>::QLMSpectralHistory(uint32_t segment, uint32_t maxCount)
    : mSegment(segment), mStride(spectrumStride(segment)), mCount(std::max(maxCount, 1u)),
      mSpectra(2 * 2 * size_t{mCount} * mStride) {}

template <typename T>
void QLMSpectralHistory<T>::push(std::span<const T> window, vec::RealDft<T>& dft) {
    QLM_ASSERT(window.size() == 2 * size_t{mSegment} && dft.length() == window.size());
    std::ranges::copy(window, dft.signal().begin());
    dft.forward();
    keep(dft, 0);
}

template <typename T>
void QLMSpectralHistory<T>::pushBoth(const Pair& histories, std::array<std::span<const T>, 2> windows,
                                     vec::RealDft<T>& dft) {
    for (size_t which = 0; which < 2; ++which) {
        QLM_ASSERT(windows[which].size() == dft.length() &&
                   histories[which]->mSegment == histories[0]->mSegment);
        std::ranges::copy(windows[which], dft.signal(which).begin());
    }
    dft.forwardBoth();
    for (size_t which = 0; which < 2; ++which)
        histories[which]->keep(dft, which);
}

/// Takes the spectrum that `dft` holds as the newest.
template <typename T>
void QLMSpectralHistory<T>::keep(vec::RealDft<T>& dft, size_t which) {
    mNewest = (mNewest + mCount - 1) % mCount;
    for (const uint32_t slot : {mNewest, mNewest + mCount}) {
        const auto spectrum = std::span(mSpectra).subspan(2 * slot * mStride, 2 * mStride);
        std::ranges::copy(dft.real(which), spectrum.begin());
        std::ranges::copy(dft.imaginary(which), spectrum.begin() + static_cast<ptrdiff_t>(mStride));
    }
}

template <typename T>
void QLMSpectralHistory<T>::convolve(const QLMFIRPartitions<T>& partitions, std::span<T> out,
                                     vec::RealDft<T>& dft) const {
    if (!multiply(partitions, out, dft, 0))
        return;
    dft.inverse();
    std::ranges::copy(dft.signal().last(mSegment), out.begin());
}

template <typename T>
void QLMSpectralHistory<T>::convolveBoth(const Pair& histories, const QLMFIRPartitions<T>& partitions,
                                         std::array<std::span<T>, 2> outs, vec::RealDft<T>& dft) {
    bool any = false;
    for (size_t which = 0; which < 2; ++which)
        any |= histories[which]->multiply(partitions, outs[which], dft, which);
    if (!any)
        return;
    dft.inverseBoth();
    for (size_t which = 0; which < 2; ++which)
        std::ranges::copy(dft.signal(which).last(histories[which]->mSegment), outs[which].begin());
}

/// Sums the products of the spectra into `dft`'s spectrum `which`; or, with no partitions, silences `out`
/// and answers false.
template <typename T>
bool QLMSpectralHistory<T>::multiply(const QLMFIRPartitions<T>& partitions, std::span<T> out,
                                     vec::RealDft<T>& dft, size_t which) const {
    QLM_ASSERT(partitions.segment() == mSegment && partitions.count() <= mCount && out.size() == mSegment);
    if (partitions.count() == 0) {
        std::ranges::fill(out, T{0});
        return false;
    }
    vec::sumSpectra(dft.real(which), dft.imaginary(which),
                    std::span<const T>(mSpectra).subspan(2 * mNewest * mStride), partitions.spectra(),
                    partitions.count(), mStride);
    return true;
}

template <typename T>
void QLMSpectralHistory<T>::clear() {
    std::ranges::fill(mSpectra, T{0});
}

template class QLMSpectralHistory<float>;
template class QLMSpectralHistory<double>;

} // namespace qlm
