// The functions of Vector.h that sum products.
#include "platform/audio/Vector.h"

#include "platform/system/Assert.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/audio/Convolution.cpp"
#include <hwy/foreach_target.h>

#include "platform/audio/Lanes-inl.h"

HWY_BEFORE_NAMESPACE();
namespace qlm::vec::HWY_NAMESPACE {

template <typename T>
using VectorOf = hn::Vec<hn::ScalableTag<T>>;

template <typename T>
constexpr size_t kLanes = hn::MaxLanes(hn::ScalableTag<T>());

/// Independent sums that it takes to hide the latency of a multiply-add.
constexpr size_t kChains = 8;

/// Taps that fit in registers beside the sums.
constexpr size_t kHeldTaps = HWY_TARGET <= HWY_AVX3 ? 8 : 4;

template <typename T>
HWY_INLINE T dotOfAny(const T* a, const T* b, size_t length) {
    const hn::ScalableTag<T> d;
    const size_t lanes = hn::Lanes(d);
    hn::Vec<decltype(d)> sums[] = {hn::Zero(d), hn::Zero(d), hn::Zero(d), hn::Zero(d)};
    size_t i = 0;
    while (i + std::size(sums) * lanes <= length) {
        HWY_UNROLL(4)
        for (auto& sum : sums) {
            sum = hn::MulAdd(hn::LoadU(d, a + i), hn::LoadU(d, b + i), sum);
            i += lanes;
        }
    }
    for (; i + lanes <= length; i += lanes)
        sums[0] = hn::MulAdd(hn::LoadU(d, a + i), hn::LoadU(d, b + i), sums[0]);
    if (i < length)
        sums[1] = hn::MulAdd(loadFirst(d, a + i, length - i), loadFirst(d, b + i, length - i), sums[1]);
    return hn::GetLane(hn::SumOfLanes(d, hn::Add(hn::Add(sums[0], sums[1]), hn::Add(sums[2], sums[3]))));
}

float dotOfFloats(const float* a, const float* b, size_t length) {
    return dotOfAny(a, b, length);
}
double dotOfDoubles(const double* a, const double* b, size_t length) {
    return dotOfAny(a, b, length);
}

/// Adds kTaps taps that lie one vector apart into kRows neighbouring vectors of output. Row r and
/// tap t want the input vector r + t, so kRows + kTaps - 1 loads feed kRows * kTaps multiply-adds.
/// With few rows, each has several sums, which the taps take in turn.
template <size_t kRows, size_t kTaps, typename T>
HWY_INLINE void addTaps(VectorOf<T> (&sums)[kChains], const T* in, const T* taps) {
    const hn::ScalableTag<T> d;
    VectorOf<T> held[kTaps];
    HWY_UNROLL(8)
    for (size_t t = 0; t < kTaps; ++t)
        held[t] = hn::Set(d, taps[t * kLanes<T>]);

    HWY_UNROLL(16)
    for (size_t v = 0; v < kRows + kTaps - 1; ++v) {
        const VectorOf<T> samples = hn::LoadU(d, in + v * kLanes<T>);
        HWY_UNROLL(8)
        for (size_t t = 0; t < kTaps; ++t) {
            if (t <= v && v - t < kRows) {
                VectorOf<T>& sum = sums[(v - t + t * kRows) % kChains];
                sum = hn::MulAdd(samples, held[t], sum);
            }
        }
    }
}

/// Adds as many whole groups of kTaps * kLanes taps as there are from `first` on, then the rest in
/// smaller groups.
template <size_t kRows, size_t kTaps, typename T>
HWY_INLINE void addTapsFrom(size_t first, VectorOf<T> (&sums)[kChains], const T* in,
                            std::span<const T> taps) {
    if constexpr (kTaps == 1) {
        for (; first < taps.size(); ++first)
            addTaps<kRows, 1>(sums, in + first, taps.data() + first);
    } else {
        for (; first + kTaps * kLanes<T> <= taps.size(); first += kTaps * kLanes<T>) {
            HWY_UNROLL(1)
            for (size_t tap = first; tap < first + kLanes<T>; ++tap)
                addTaps<kRows, kTaps>(sums, in + tap, taps.data() + tap);
        }
        addTapsFrom<kRows, kTaps / 2>(first, sums, in, taps);
    }
}

/// Computes kRows vectors of output.
template <size_t kRows, typename T>
HWY_NOINLINE void convolveRows(T* out, const T* in, std::span<const T> taps) {
    const hn::ScalableTag<T> d;
    VectorOf<T> sums[kChains];
    HWY_UNROLL(8)
    for (VectorOf<T>& sum : sums)
        sum = hn::Zero(d);

    addTapsFrom<kRows, kHeldTaps>(0, sums, in, taps);

    HWY_UNROLL(8)
    for (size_t spare = kRows; spare < kChains; ++spare)
        sums[spare % kRows] = hn::Add(sums[spare % kRows], sums[spare]);
    HWY_UNROLL(8)
    for (size_t row = 0; row < kRows; ++row)
        hn::StoreU(sums[row], d, out + row * kLanes<T>);
}

/// Computes the output from `first` on in the largest tiles that fit, and returns where it stopped.
template <size_t kRows, typename T>
HWY_INLINE size_t convolveTiles(size_t first, std::span<T> out, const T* in, std::span<const T> taps) {
    for (; first + kRows * kLanes<T> <= out.size(); first += kRows * kLanes<T>)
        convolveRows<kRows>(out.data() + first, in + first, taps);
    if constexpr (kRows > 1)
        return convolveTiles<kRows / 2>(first, out, in, taps);
    return first;
}

template <typename T>
HWY_INLINE void convolveAny(std::span<T> out, const T* in, std::span<const T> taps) {
    if (out.size() < kLanes<T>) {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = dotOfAny(taps.data(), in + i, taps.size());
    } else if (convolveTiles<kChains>(0, out, in, taps) < out.size()) {
        const size_t lastVector = out.size() - kLanes<T>;
        convolveRows<1>(out.data() + lastVector, in + lastVector, taps);
    }
}

void convolveFloats(std::span<float> out, const float* in, std::span<const float> taps) {
    convolveAny(out, in, taps);
}
void convolveDoubles(std::span<double> out, const double* in, std::span<const double> taps) {
    convolveAny(out, in, taps);
}

/// Computes kChains outputs at once, so that each load of taps serves them all. The taps fill one
/// vector at least.
HWY_INLINE void decimateSome(float* out, const float* in, std::span<const float> taps, size_t factor) {
    const hn::ScalableTag<float> d;
    const size_t rest = taps.size() % kLanes<float>;
    const size_t whole = taps.size() - rest;

    // The last vector of taps, without those that the whole vectors cover.
    const size_t last = taps.size() - kLanes<float>;
    const VectorOf<float> lastTaps =
        hn::IfThenZeroElse(hn::FirstN(d, kLanes<float> - rest), hn::LoadU(d, &taps[last]));
    VectorOf<float> sums[kChains];
    HWY_UNROLL(8)
    for (size_t k = 0; k < kChains; ++k)
        sums[k] = hn::Mul(lastTaps, hn::LoadU(d, in + k * factor + last));

    for (size_t i = 0; i < whole; i += kLanes<float>) {
        const VectorOf<float> someTaps = hn::LoadU(d, taps.data() + i);
        HWY_UNROLL(8)
        for (size_t k = 0; k < kChains; ++k)
            sums[k] = hn::MulAdd(someTaps, hn::LoadU(d, in + k * factor + i), sums[k]);
    }
    HWY_UNROLL(8)
    for (size_t k = 0; k < kChains; ++k)
        out[k] = hn::GetLane(hn::SumOfLanes(d, sums[k]));
}

void decimateFloats(std::span<float> out, const float* in, std::span<const float> taps, size_t factor) {
    size_t i = 0;
    for (; taps.size() >= kLanes<float> && i + kChains <= out.size(); i += kChains)
        decimateSome(out.data() + i, in + i * factor, taps, factor);
    for (; i < out.size(); ++i)
        out[i] = dotOfFloats(taps.data(), in + i * factor, taps.size());
}

/// Keeps vectors that are each used twice in registers. Left to itself, the compiler would load them again
/// for the second use, and the loads, not the multiply-adds, would set the pace.
template <typename... V>
HWY_INLINE void holdInRegisters(V&... vectors) {
#if HWY_ARCH_X86 && HWY_TARGET != HWY_EMU128 && HWY_TARGET != HWY_SCALAR &&                                  \
    (defined(__GNUC__) || defined(__clang__))
    (..., [](auto& raw) { asm("" : "+x"(raw)); }(vectors.raw));
#else
    (..., static_cast<void>(vectors));
#endif
}

/// Accumulates kVectors neighbouring vectors of bins over every pair of spectra. Each product has four sums
/// of its own, so that no multiply-add waits for the one before, and three vectors at a time keep enough of
/// them going.
template <size_t kVectors, typename T>
HWY_INLINE void sumSpectraAt(size_t bin, std::span<T> re, std::span<T> im, const T* a, const T* b,
                             size_t count, size_t stride) {
    const hn::ScalableTag<T> d;
    VectorOf<T> reSums[kVectors][2], imSums[kVectors][2];
    HWY_UNROLL(3)
    for (size_t v = 0; v < kVectors; ++v)
        reSums[v][0] = reSums[v][1] = imSums[v][0] = imSums[v][1] = hn::Zero(d);

    for (size_t p = 0; p < count; ++p) {
        const T* aRe = a + 2 * p * stride + bin;
        const T* bRe = b + 2 * p * stride + bin;
        HWY_UNROLL(3)
        for (size_t v = 0; v < kVectors; ++v) {
            const size_t at = v * kLanes<T>;
            VectorOf<T> ar = hn::LoadU(d, aRe + at), ai = hn::LoadU(d, aRe + stride + at);
            VectorOf<T> br = hn::LoadU(d, bRe + at), bi = hn::LoadU(d, bRe + stride + at);
            holdInRegisters(ar, ai, br, bi);
            reSums[v][0] = hn::MulAdd(ar, br, reSums[v][0]);
            reSums[v][1] = hn::MulAdd(ai, bi, reSums[v][1]);
            imSums[v][0] = hn::MulAdd(ar, bi, imSums[v][0]);
            imSums[v][1] = hn::MulAdd(ai, br, imSums[v][1]);
        }
    }
    HWY_UNROLL(3)
    for (size_t v = 0; v < kVectors; ++v) {
        const size_t at = bin + v * kLanes<T>;
        const auto sumRe = hn::Sub(reSums[v][0], reSums[v][1]), sumIm = hn::Add(imSums[v][0], imSums[v][1]);
        // A partial store is much slower than a whole one on some processors, so only the last vector is.
        if (at + kLanes<T> <= re.size()) {
            hn::StoreU(sumRe, d, re.data() + at);
            hn::StoreU(sumIm, d, im.data() + at);
        } else {
            storeFirst(sumRe, d, re.data() + at, re.size() - at);
            storeFirst(sumIm, d, im.data() + at, re.size() - at);
        }
    }
}

template <typename T>
HWY_INLINE void sumSpectraOfAny(std::span<T> re, std::span<T> im, const T* a, const T* b, size_t count,
                                size_t stride) {
    size_t bin = 0;
    for (; bin + 2 * kLanes<T> < re.size(); bin += 3 * kLanes<T>)
        sumSpectraAt<3>(bin, re, im, a, b, count, stride);
    if (bin + kLanes<T> < re.size())
        sumSpectraAt<2>(bin, re, im, a, b, count, stride);
    else if (bin < re.size())
        sumSpectraAt<1>(bin, re, im, a, b, count, stride);
}

void sumSpectraOfFloats(std::span<float> re, std::span<float> im, const float* a, const float* b,
                        size_t count, size_t stride) {
    sumSpectraOfAny(re, im, a, b, count, stride);
}
void sumSpectraOfDoubles(std::span<double> re, std::span<double> im, const double* a, const double* b,
                         size_t count, size_t stride) {
    sumSpectraOfAny(re, im, a, b, count, stride);
}

} // namespace qlm::vec::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace qlm::vec {

HWY_EXPORT(dotOfFloats);
HWY_EXPORT(dotOfDoubles);
HWY_EXPORT(convolveFloats);
HWY_EXPORT(convolveDoubles);
HWY_EXPORT(decimateFloats);
HWY_EXPORT(sumSpectraOfFloats);
HWY_EXPORT(sumSpectraOfDoubles);

float dot(std::span<const float> a, std::span<const float> b) {
    QLM_ASSERT(b.size() >= a.size());
    return HWY_DYNAMIC_DISPATCH(dotOfFloats)(a.data(), b.data(), a.size());
}

double dot(std::span<const double> a, std::span<const double> b) {
    QLM_ASSERT(b.size() >= a.size());
    return HWY_DYNAMIC_DISPATCH(dotOfDoubles)(a.data(), b.data(), a.size());
}

void convolve(std::span<float> out, std::span<const float> in, std::span<const float> reversedTaps) {
    QLM_ASSERT(out.empty() || in.size() >= out.size() - 1 + reversedTaps.size());
    HWY_DYNAMIC_DISPATCH(convolveFloats)(out, in.data(), reversedTaps);
}

void convolve(std::span<double> out, std::span<const double> in, std::span<const double> reversedTaps) {
    QLM_ASSERT(out.empty() || in.size() >= out.size() - 1 + reversedTaps.size());
    HWY_DYNAMIC_DISPATCH(convolveDoubles)(out, in.data(), reversedTaps);
}

void decimate(std::span<float> out, std::span<const float> in, std::span<const float> reversedTaps,
              size_t factor) {
    QLM_ASSERT(out.empty() || in.size() >= (out.size() - 1) * factor + reversedTaps.size());
    HWY_DYNAMIC_DISPATCH(decimateFloats)(out, in.data(), reversedTaps, factor);
}

namespace {

template <typename T>
void checkSpectra(std::span<T> re, std::span<T> im, std::span<const T> a, std::span<const T> b, size_t count,
                  size_t stride) {
    QLM_ASSERT(re.size() == im.size() && stride % kSpectrumAlignment == 0);
    QLM_ASSERT(stride >= spectrumStride(re.size()));
    QLM_ASSERT(a.size() >= 2 * count * stride && b.size() >= 2 * count * stride);
}

} // namespace

void sumSpectra(std::span<float> re, std::span<float> im, std::span<const float> a, std::span<const float> b,
                size_t count, size_t stride) {
    checkSpectra(re, im, a, b, count, stride);
    HWY_DYNAMIC_DISPATCH(sumSpectraOfFloats)(re, im, a.data(), b.data(), count, stride);
}

void sumSpectra(std::span<double> re, std::span<double> im, std::span<const double> a,
                std::span<const double> b, size_t count, size_t stride) {
    checkSpectra(re, im, a, b, count, stride);
    HWY_DYNAMIC_DISPATCH(sumSpectraOfDoubles)(re, im, a.data(), b.data(), count, stride);
}

} // namespace qlm::vec
#endif
