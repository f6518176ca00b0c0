#include "platform/audio/RealDft.h"

#include "platform/audio/FftwPlanner.h"
#include "platform/system/Assert.h"

#include <fftw3.h>
#include <hwy/aligned_allocator.h>

#include <algorithm>
#include <array>

namespace qlm::vec {

namespace {

/// The calls of FFTW's single and double precision libraries, by sample type.
template <typename T>
struct Fftw;

template <>
struct Fftw<float> {
    using Plan = fftwf_plan;
    using Complex = fftwf_complex;
    static constexpr auto planForward = fftwf_plan_dft_r2c_1d;
    static constexpr auto planInverse = fftwf_plan_dft_c2r_1d;
    static constexpr auto planComplex = fftwf_plan_dft_1d;
    static constexpr auto destroy = fftwf_destroy_plan;
    static constexpr auto execute = fftwf_execute;
};

template <>
struct Fftw<double> {
    using Plan = fftw_plan;
    using Complex = fftw_complex;
    static constexpr auto planForward = fftw_plan_dft_r2c_1d;
    static constexpr auto planInverse = fftw_plan_dft_c2r_1d;
    static constexpr auto planComplex = fftw_plan_dft_1d;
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
    explicit Plans(size_t length) : length(length) {
        QLM_ASSERT(length >= 2 && length % 2 == 0);
        for (auto* buffers : {&signals, &reals, &imaginaries}) {
            for (auto& buffer : *buffers) {
                const size_t size = buffers == &signals ? length : length / 2 + 1;
                buffer = hwy::AllocateAligned<T>(size);
                std::fill_n(buffer.get(), size, T{0});
            }
        }
        std::fill_n(spectrum.get(), length + 2, T{0});
        std::fill_n(pair.get(), 2 * length, T{0});

        // An estimated plan is the same on every run, and an unbuffered one never allocates. FFTW's codelets
        // for real signals are quickest with the two parts of each bin side by side.
        constexpr unsigned kFlags = FFTW_ESTIMATE | FFTW_NO_BUFFERING;
        auto* bins = reinterpret_cast<typename Fftw<T>::Complex*>(spectrum.get());
        auto* both = reinterpret_cast<typename Fftw<T>::Complex*>(pair.get());
        const int size = static_cast<int>(length);
        const std::scoped_lock lock(fftwPlannerMutex());
        forward.reset(Fftw<T>::planForward(size, signals[0].get(), bins, kFlags));
        inverse.reset(Fftw<T>::planInverse(size, bins, signals[0].get(), kFlags));
        forwardPair.reset(Fftw<T>::planComplex(size, both, both, FFTW_FORWARD, kFlags));
        inversePair.reset(Fftw<T>::planComplex(size, both, both, FFTW_BACKWARD, kFlags));
    }

    size_t length;
    std::array<hwy::AlignedFreeUniquePtr<T[]>, 2> signals, reals, imaginaries;
    hwy::AlignedFreeUniquePtr<T[]> spectrum = hwy::AllocateAligned<T>(length + 2); ///< FFTW's own layout
    hwy::AlignedFreeUniquePtr<T[]> pair = hwy::AllocateAligned<T>(2 * length);     ///< two signals as one
    Plan<T> forward;
    Plan<T> inverse;
    Plan<T> forwardPair;
    Plan<T> inversePair;
};

template <typename T>
RealDft<T>::RealDft(size_t length) : mPlans(std::make_unique<Plans>(length)) {
    QLM_ASSERT(mPlans->forward && mPlans->inverse && mPlans->forwardPair && mPlans->inversePair);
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
std::span<T> RealDft<T>::signal(size_t which) {
    return {mPlans->signals[which].get(), mPlans->length};
}
template <typename T>
std::span<T> RealDft<T>::real(size_t which) {
    return {mPlans->reals[which].get(), bins()};
}
template <typename T>
std::span<T> RealDft<T>::imaginary(size_t which) {
    return {mPlans->imaginaries[which].get(), bins()};
}

template <typename T>
void RealDft<T>::forward() {
    Fftw<T>::execute(mPlans->forward.get());
    const T* parts = mPlans->spectrum.get();
    T* re = mPlans->reals[0].get();
    T* im = mPlans->imaginaries[0].get();
    for (size_t k = 0; k < bins(); ++k) {
        re[k] = parts[2 * k];
        im[k] = parts[2 * k + 1];
    }
}

template <typename T>
void RealDft<T>::inverse() {
    T* parts = mPlans->spectrum.get();
    const T* re = mPlans->reals[0].get();
    const T* im = mPlans->imaginaries[0].get();
    for (size_t k = 0; k < bins(); ++k) {
        parts[2 * k] = re[k];
        parts[2 * k + 1] = im[k];
    }
    Fftw<T>::execute(mPlans->inverse.get());
}

/// The first signal goes in as the real part and the second as the imaginary part. With Z = X + iY, where X
/// and Y are the spectra of real signals, X[k] = (Z[k] + conj Z[n - k]) / 2 and Y[k] = (Z[k] - conj Z[n - k])
/// / 2i.
template <typename T>
void RealDft<T>::forwardBoth() {
    const size_t n = mPlans->length;
    T* both = mPlans->pair.get();
    const T* x = mPlans->signals[0].get();
    const T* y = mPlans->signals[1].get();
    for (size_t j = 0; j < n; ++j) {
        both[2 * j] = x[j];
        both[2 * j + 1] = y[j];
    }
    Fftw<T>::execute(mPlans->forwardPair.get());

    T* xRe = mPlans->reals[0].get();
    T* xIm = mPlans->imaginaries[0].get();
    T* yRe = mPlans->reals[1].get();
    T* yIm = mPlans->imaginaries[1].get();
    for (size_t k = 0; k < bins(); ++k) {
        const size_t mirror = (n - k) % n;
        const T re = both[2 * k], im = both[2 * k + 1];
        const T mirrorRe = both[2 * mirror], mirrorIm = both[2 * mirror + 1];
        xRe[k] = (re + mirrorRe) / 2;
        xIm[k] = (im - mirrorIm) / 2;
        yRe[k] = (im + mirrorIm) / 2;
        yIm[k] = (mirrorRe - re) / 2;
    }
}

/// Z = X + iY over the whole circle, where the upper half of each spectrum is the conjugate of the lower.
template <typename T>
void RealDft<T>::inverseBoth() {
    const size_t n = mPlans->length;
    T* both = mPlans->pair.get();
    T* xIm = mPlans->imaginaries[0].get();
    T* yIm = mPlans->imaginaries[1].get();
    xIm[0] = xIm[n / 2] = yIm[0] = yIm[n / 2] = 0;
    const T* xRe = mPlans->reals[0].get();
    const T* yRe = mPlans->reals[1].get();
    for (size_t k = 0; k < bins(); ++k) {
        both[2 * k] = xRe[k] - yIm[k];
        both[2 * k + 1] = xIm[k] + yRe[k];
    }
    for (size_t k = 1; k < n / 2; ++k) {
        both[2 * (n - k)] = xRe[k] + yIm[k];
        both[2 * (n - k) + 1] = yRe[k] - xIm[k];
    }
    Fftw<T>::execute(mPlans->inversePair.get());

    T* x = mPlans->signals[0].get();
    T* y = mPlans->signals[1].get();
    for (size_t j = 0; j < n; ++j) {
        x[j] = both[2 * j];
        y[j] = both[2 * j + 1];
    }
}

template class RealDft<float>;
template class RealDft<double>;

} // namespace qlm::vec
