#include "platform/audio/RealDft.h"

#include "platform/audio/FftwPlanner.h"
#include "platform/system/Assert.h"

#include <hwy/aligned_allocator.h>

#include <algorithm>

namespace qlm::vec {

template <typename T>
struct RealDft<T>::Plans {
    explicit Plans(size_t length)
        : length(length), signal(hwy::AllocateAligned<T>(length)),
          real(hwy::AllocateAligned<T>(length / 2 + 1)), imaginary(hwy::AllocateAligned<T>(length / 2 + 1)),
          spectrum(hwy::AllocateAligned<T>(length + 2)) {
        QLM_ASSERT(length >= 2 && length % 2 == 0);
        std::fill_n(signal.get(), length, T{0});
        std::fill_n(real.get(), length / 2 + 1, T{0});
        std::fill_n(imaginary.get(), length / 2 + 1, T{0});
        std::fill_n(spectrum.get(), length + 2, T{0});

        // FFTW's codelets for real signals are quickest with the two parts of each bin side by side.
        auto* bins = reinterpret_cast<typename Fftw<T>::Complex*>(spectrum.get());
        const std::scoped_lock lock(fftwPlannerMutex());
        forward.reset(Fftw<T>::planForward(static_cast<int>(length), signal.get(), bins, kFftwFlags));
        inverse.reset(Fftw<T>::planInverse(static_cast<int>(length), bins, signal.get(), kFftwFlags));
    }

    size_t length;
    hwy::AlignedFreeUniquePtr<T[]> signal;
    hwy::AlignedFreeUniquePtr<T[]> real;
    hwy::AlignedFreeUniquePtr<T[]> imaginary;
    hwy::AlignedFreeUniquePtr<T[]> spectrum; ///< FFTW's own layout
    FftwPlan<T> forward;
    FftwPlan<T> inverse;
};

template <typename T>
RealDft<T>::RealDft(size_t length) : mPlans(std::make_unique<Plans>(length)) {
    QLM_ASSERT(mPlans->forward && mPlans->inverse);
}

template <typename T>
RealDft<T>::RealDft(RealDft&&) noexcept = default;
template <typename T>
RealDft<T>& RealDft<T>::operator=(RealDft&&) noexcept = default;
template <typename T>
RealDft<T>::~RealDft() = default;

template <typename T>
size_t RealDft<T>::length() const {
    return mPlans->length;
}

template <typename T>
std::span<T> RealDft<T>::signal() {
    return {mPlans->signal.get(), mPlans->length};
}
template <typename T>
std::span<T> RealDft<T>::real() {
    return {mPlans->real.get(), bins()};
}
template <typename T>
std::span<T> RealDft<T>::imaginary() {
    return {mPlans->imaginary.get(), bins()};
}

template <typename T>
void RealDft<T>::forward() {
    Fftw<T>::execute(mPlans->forward.get());
    const T* parts = mPlans->spectrum.get();
    T* re = mPlans->real.get();
    T* im = mPlans->imaginary.get();
    for (size_t k = 0; k < bins(); ++k) {
        re[k] = parts[2 * k];
        im[k] = parts[2 * k + 1];
    }
}
template <typename T>
void RealDft<T>::inverse() {
    T* parts = mPlans->spectrum.get();
    const T* re = mPlans->real.get();
    const T* im = mPlans->imaginary.get();
    for (size_t k = 0; k < bins(); ++k) {
        parts[2 * k] = re[k];
        parts[2 * k + 1] = im[k];
    }
    Fftw<T>::execute(mPlans->inverse.get());
}

template class RealDft<float>;
template class RealDft<double>;

} // namespace qlm::vec
