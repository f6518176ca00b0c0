/*
 * Keeps a ring of segment spectra and multiplies it with a kernel's partitions to get the next
 * segment's share of the convolution. `push` steps the ring on and fills the newest slot; `skip`
 * and `replace` do the two halves apart. The caller's `dft` is working space whose contents are
 * overwritten.
 */
#include "externals/GenericAudio/QLMSpectralHistory.h"

#include "platform/audio/Vector.h"
#include "platform/system/Assert.h"

#include <algorithm>

namespace qlm {

template <typename T>
QLMSpectralHistory<T>::QLMSpectralHistory(uint32_t segment, uint32_t maxCount)
    : mSegment(segment), mStride(vec::spectrumStride(segment + 1)), mCount(std::max(maxCount, 1u)),
      mSpectra(2 * 2 * size_t{mCount} * mStride) {}

template <typename T>
void QLMSpectralHistory<T>::push(std::span<const T> window, vec::RealDft<T>& dft) {
    skip(1);
    replace(0, window, dft);
}

template <typename T>
void QLMSpectralHistory<T>::skip(uint32_t count) {
    // The newest slot moves downwards, so each older spectrum gains `count` in age. With 4 slots,
    // newest 1 and a count of 6, it moves to (1 + 4 - 2) % 4 = 3. Slots passed over keep their old
    // spectra until `replace` overwrites them.
    mNewest = (mNewest + mCount - count % mCount) % mCount;
}

template <typename T>
void QLMSpectralHistory<T>::replace(uint32_t age, std::span<const T> window, vec::RealDft<T>& dft) {
    QLM_ASSERT(age < mCount && window.size() == 2 * size_t{mSegment} && dft.length() == window.size());
    std::ranges::copy(window, dft.signal().begin());
    dft.forward();

    const uint32_t slot = (mNewest + age) % mCount;
    for (const uint32_t copy : {slot, slot + mCount})
        keepSpectrum(std::span(mSpectra).subspan(2 * copy * mStride, 2 * mStride), dft);
}

template <typename T>
void QLMSpectralHistory<T>::convolve(const QLMFIRPartitions<T>& partitions, std::span<T> out,
                                     vec::RealDft<T>& dft, std::optional<uint32_t> heard) const {
    QLM_ASSERT(partitions.segment() == mSegment && partitions.count() <= mCount && out.size() == mSegment);
    const uint32_t count = std::min(partitions.count(), heard.value_or(partitions.count()));
    if (count == 0) {
        std::ranges::fill(out, T{0});
        return;
    }
    // `mNewest + count` stays within twice `mCount`, so the second copy spares the sum a wrap.
    vec::sumSpectra(dft.real(), dft.imaginary(), std::span<const T>(mSpectra).subspan(2 * mNewest * mStride),
                    partitions.spectra(), count, mStride);
    dft.inverse();
    // The first half of the circular result is spoilt by wrap-around; the last half is the true
    // output.
    std::ranges::copy(dft.signal().last(mSegment), out.begin());
}

template class QLMSpectralHistory<float>;
template class QLMSpectralHistory<double>;

} // namespace qlm
