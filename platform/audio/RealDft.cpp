// A real transform of 2m samples by FFTW's complex one of m, which is quicker: the samples are taken in pairs
// as complex values, and the spectra of the even and the odd ones are parted and joined again here.
#include "platform/audio/RealDft.h"

#include "platform/audio/FftwPlanner.h"
#include "platform/system/Assert.h"

#include <hwy/aligned_allocator.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/audio/RealDft.cpp"
#include <hwy/foreach_target.h>

#include "platform/audio/Lanes-inl.h"

HWY_BEFORE_NAMESPACE();
namespace qlm::vec::HWY_NAMESPACE {

/// What both directions work on: bin k of a spectrum of m complex values and bin m - k, with cos and sin of
/// pi k / m. `sum` and `difference` are a + b and a - b, for the real parts, and the other way round for the
/// imaginary ones.
template <typename V>
struct BinPair {
    V sumRe, sumIm, differenceRe, differenceIm;
};

template <typename V>
HWY_INLINE BinPair<V> pairOf(V aRe, V aIm, V bRe, V bIm) {
    return {hn::Add(aRe, bRe), hn::Sub(aIm, bIm), hn::Sub(aRe, bRe), hn::Add(aIm, bIm)};
}

/// From Z, the transform of z[n] = x[2n] + i x[2n + 1], to X, that of x, for bins 1 to m - 1:
/// X[k] = (Z[k] + conj Z[m - k]) / 2 - i exp(-i pi k / m) (Z[k] - conj Z[m - k]) / 2.
template <typename V>
HWY_INLINE void splitBins(const BinPair<V>& p, V cosine, V sine, V half, V& re, V& im) {
    re = hn::Mul(half, hn::NegMulAdd(sine, p.differenceRe, hn::MulAdd(cosine, p.differenceIm, p.sumRe)));
    im = hn::Mul(half, hn::NegMulAdd(cosine, p.differenceRe, hn::NegMulAdd(sine, p.differenceIm, p.sumIm)));
}

/// The other way, twice over: 2 Z[k] = X[k] + conj X[m - k] + i exp(i pi k / m) (X[k] - conj X[m - k]).
template <typename V>
HWY_INLINE void joinBins(const BinPair<V>& p, V cosine, V sine, V& re, V& im) {
    re = hn::NegMulAdd(cosine, p.differenceIm, hn::NegMulAdd(sine, p.differenceRe, p.sumRe));
    im = hn::MulAdd(cosine, p.differenceRe, hn::NegMulAdd(sine, p.differenceIm, p.sumIm));
}

/// Calls `each(k, mirrored)` for vectors of bins from 1 to m - 1, the last of which may overlap the one
/// before; `mirrored` is where the vector of bins m - k down to m - k - lanes + 1 begins. Returns where the
/// bins that fill no vector begin, for the caller to take one by one.
template <typename D>
HWY_INLINE size_t forVectorsOfBins(D d, size_t m, auto each) {
    const size_t lanes = hn::Lanes(d);
    if (m < lanes + 1)
        return 1;
    for (size_t k = 1;; k += lanes) {
        k = std::min(k, m - lanes);
        each(k, m - k - lanes + 1);
        if (k == m - lanes)
            return m;
    }
}

template <typename T>
HWY_INLINE void splitAny(T* re, T* im, const T* z, const T* cosines, const T* sines, size_t m) {
    const hn::ScalableTag<T> d;
    const auto half = hn::Set(d, T{0.5});
    const size_t rest = forVectorsOfBins(d, m, [&](size_t k, size_t mirrored) {
        hn::Vec<decltype(d)> aRe, aIm, bRe, bIm, xRe, xIm;
        hn::LoadInterleaved2(d, z + 2 * k, aRe, aIm);
        hn::LoadInterleaved2(d, z + 2 * mirrored, bRe, bIm);
        splitBins(pairOf(aRe, aIm, hn::Reverse(d, bRe), hn::Reverse(d, bIm)), hn::LoadU(d, cosines + k),
                  hn::LoadU(d, sines + k), half, xRe, xIm);
        hn::StoreU(xRe, d, re + k);
        hn::StoreU(xIm, d, im + k);
    });
    const hn::CappedTag<T, 1> one;
    for (size_t k = rest; k < m; ++k) {
        hn::Vec<decltype(one)> xRe, xIm;
        const auto pair = pairOf(hn::Set(one, z[2 * k]), hn::Set(one, z[2 * k + 1]),
                                 hn::Set(one, z[2 * (m - k)]), hn::Set(one, z[2 * (m - k) + 1]));
        splitBins(pair, hn::Set(one, cosines[k]), hn::Set(one, sines[k]), hn::Set(one, T{0.5}), xRe, xIm);
        re[k] = hn::GetLane(xRe);
        im[k] = hn::GetLane(xIm);
    }
    re[0] = z[0] + z[1];
    re[m] = z[0] - z[1];
    im[0] = im[m] = 0;
}

template <typename T>
HWY_INLINE void joinAny(T* z, const T* re, const T* im, const T* cosines, const T* sines, size_t m) {
    const hn::ScalableTag<T> d;
    const size_t rest = forVectorsOfBins(d, m, [&](size_t k, size_t mirrored) {
        hn::Vec<decltype(d)> zRe, zIm;
        const auto bRe = hn::Reverse(d, hn::LoadU(d, re + mirrored));
        const auto bIm = hn::Reverse(d, hn::LoadU(d, im + mirrored));
        joinBins(pairOf(hn::LoadU(d, re + k), hn::LoadU(d, im + k), bRe, bIm), hn::LoadU(d, cosines + k),
                 hn::LoadU(d, sines + k), zRe, zIm);
        hn::StoreInterleaved2(zRe, zIm, d, z + 2 * k);
    });
    const hn::CappedTag<T, 1> one;
    for (size_t k = rest; k < m; ++k) {
        hn::Vec<decltype(one)> zRe, zIm;
        const auto pair = pairOf(hn::Set(one, re[k]), hn::Set(one, im[k]), hn::Set(one, re[m - k]),
                                 hn::Set(one, im[m - k]));
        joinBins(pair, hn::Set(one, cosines[k]), hn::Set(one, sines[k]), zRe, zIm);
        z[2 * k] = hn::GetLane(zRe);
        z[2 * k + 1] = hn::GetLane(zIm);
    }
    // The imaginary parts of bins 0 and m of a real signal's spectrum are 0, whatever they hold.
    z[0] = re[0] + re[m];
    z[1] = re[0] - re[m];
}

void splitFloats(float* re, float* im, const float* z, const float* cosines, const float* sines, size_t m) {
    splitAny(re, im, z, cosines, sines, m);
}
void splitDoubles(double* re, double* im, const double* z, const double* cosines, const double* sines,
                  size_t m) {
    splitAny(re, im, z, cosines, sines, m);
}
void joinFloats(float* z, const float* re, const float* im, const float* cosines, const float* sines,
                size_t m) {
    joinAny(z, re, im, cosines, sines, m);
}
void joinDoubles(double* z, const double* re, const double* im, const double* cosines, const double* sines,
                 size_t m) {
    joinAny(z, re, im, cosines, sines, m);
}

} // namespace qlm::vec::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace qlm::vec {

HWY_EXPORT(splitFloats);
HWY_EXPORT(splitDoubles);
HWY_EXPORT(joinFloats);
HWY_EXPORT(joinDoubles);

namespace {

void split(float* re, float* im, const float* z, const float* cosines, const float* sines, size_t m) {
    HWY_DYNAMIC_DISPATCH(splitFloats)(re, im, z, cosines, sines, m);
}
void split(double* re, double* im, const double* z, const double* cosines, const double* sines, size_t m) {
    HWY_DYNAMIC_DISPATCH(splitDoubles)(re, im, z, cosines, sines, m);
}
void join(float* z, const float* re, const float* im, const float* cosines, const float* sines, size_t m) {
    HWY_DYNAMIC_DISPATCH(joinFloats)(z, re, im, cosines, sines, m);
}
void join(double* z, const double* re, const double* im, const double* cosines, const double* sines,
          size_t m) {
    HWY_DYNAMIC_DISPATCH(joinDoubles)(z, re, im, cosines, sines, m);
}

} // namespace

template <typename T>
struct RealDft<T>::Plans {
    explicit Plans(size_t length)
        : length(length), signal(zeros(length)), real(zeros(length / 2 + 1)),
          imaginary(zeros(length / 2 + 1)), spectrum(zeros(length)), cosines(zeros(length / 2 + 1)),
          sines(zeros(length / 2 + 1)) {
        QLM_ASSERT(length >= 2 && length % 2 == 0);
        for (size_t k = 0; k <= length / 2; ++k) {
            const double angle = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(length);
            cosines[k] = static_cast<T>(std::cos(angle));
            sines[k] = static_cast<T>(std::sin(angle));
        }
        const int pairs = static_cast<int>(length / 2);
        auto* samples = reinterpret_cast<typename Fftw<T>::Complex*>(signal.get());
        auto* bins = reinterpret_cast<typename Fftw<T>::Complex*>(spectrum.get());
        const std::scoped_lock lock(fftwPlannerMutex());
        forward.reset(Fftw<T>::plan(pairs, samples, bins, FFTW_FORWARD, kFftwFlags));
        inverse.reset(Fftw<T>::plan(pairs, bins, samples, FFTW_BACKWARD, kFftwFlags));
    }

    static hwy::AlignedFreeUniquePtr<T[]> zeros(size_t count) {
        auto values = hwy::AllocateAligned<T>(count);
        std::fill_n(values.get(), count, T{0});
        return values;
    }

    size_t length;
    hwy::AlignedFreeUniquePtr<T[]> signal;
    hwy::AlignedFreeUniquePtr<T[]> real;
    hwy::AlignedFreeUniquePtr<T[]> imaginary;
    hwy::AlignedFreeUniquePtr<T[]> spectrum; ///< the complex transform's, of the samples in pairs
    hwy::AlignedFreeUniquePtr<T[]> cosines;  ///< of pi k / (length / 2), by bin k
    hwy::AlignedFreeUniquePtr<T[]> sines;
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
    split(mPlans->real.get(), mPlans->imaginary.get(), mPlans->spectrum.get(), mPlans->cosines.get(),
          mPlans->sines.get(), length() / 2);
}
template <typename T>
void RealDft<T>::inverse() {
    join(mPlans->spectrum.get(), mPlans->real.get(), mPlans->imaginary.get(), mPlans->cosines.get(),
         mPlans->sines.get(), length() / 2);
    Fftw<T>::execute(mPlans->inverse.get());
}

template class RealDft<float>;
template class RealDft<double>;

} // namespace qlm::vec
#endif
