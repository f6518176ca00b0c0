#include "platform/audio/RealDft.h"

#include "platform/audio/FftwPlanner.h"
#include "platform/system/Assert.h"

#include <fftw3.h>
#include <hwy/aligned_allocator.h>

#include <algorithm>

namespace qlm::vec {

namespace {

/// The calls of FFTW's single and double precision libraries, by sample type.
template <typename T>
struct Fftw;

template <>
struct Fftw<float> {
    using Plan = fftwf_plan;
    using Dimension = fftwf_iodim;
    static constexpr auto planForward = fftwf_plan_guru_split_dft_r2c;
    static constexpr auto planInverse = fftwf_plan_guru_split_dft_c2r;
    static constexpr auto destroy = fftwf_destroy_plan;
    static constexpr auto execute = fftwf_execute;
};

template <>
struct Fftw<double> {
    using Plan = fftw_plan;
    using Dimension = fftw_iodim;
    static constexpr auto planForward = fftw_plan_guru_split_dft_r2c;
    static constexpr auto planInverse = fftw_plan_guru_split_dft_c2r;
    static constexpr auto destroy = fftw_destroy_plan;
    static constexpr auto execute = fftw_execute;
};

template <typename T>
struct PlanDeleter {
    void operator()(typename Fftw<T>::Plan plan) const {
        const std::scoped_lock lock(fftwPlannerMutex());
        Fftw<T>::destroy(plan);
    }
};

template <typename T>
using Plan = std::unique_ptr<std::remove_pointer_t<typename Fftw<T>::Plan>, PlanDeleter<T>>;

} // namespace

template <typename T>
struct RealDft<T>::Plans {
    explicit Plans(size_t length)
        : length(length), signal(hwy::AllocateAligned<T>(length)),
          real(hwy::AllocateAligned<T>(length / 2 + 1)), imaginary(hwy::AllocateAligned<T>(length / 2 + 1)) {
        QLM_ASSERT(length >= 2 && length % 2 == 0);
        std::fill_n(signal.get(), length, T{0});
        std::fill_n(real.get(), length / 2 + 1, T{0});
        std::fill_n(imaginary.get(), length / 2 + 1, T{0});

        // An estimated plan is the same on every run, and an unbuffered one never allocates.
        constexpr unsigned kFlags = FFTW_ESTIMATE | FFTW_NO_BUFFERING;
        typename Fftw<T>::Dimension dimension{static_cast<int>(length), 1, 1};
        const std::scoped_lock lock(fftwPlannerMutex());
        forward.reset(Fftw<T>::planForward(1, &dimension, 0, nullptr, signal.get(), real.get(),
                                           imaginary.get(), kFlags));
        inverse.reset(Fftw<T>::planInverse(1, &dimension, 0, nullptr, real.get(), imaginary.get(),
                                           signal.get(), kFlags));
    }

    size_t length;
    hwy::AlignedFreeUniquePtr<T[]> signal;
    hwy::AlignedFreeUniquePtr<T[]> real;
    hwy::AlignedFreeUniquePtr<T[]> imaginary;
    Plan<T> forward;
    Plan<T> inverse;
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
}
template <typename T>
void RealDft<T>::inverse() {
    Fftw<T>::execute(mPlans->inverse.get());
}

template class RealDft<float>;
template class RealDft<double>;

} // namespace qlm::vec
