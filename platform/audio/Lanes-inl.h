// What the kernels share. Like every Highway "-inl" header it is read once per instruction set.
#if defined(QLM_PLATFORM_AUDIO_LANES_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef QLM_PLATFORM_AUDIO_LANES_INL_H
#undef QLM_PLATFORM_AUDIO_LANES_INL_H
#else
#define QLM_PLATFORM_AUDIO_LANES_INL_H
#endif

#include <hwy/highway.h>

#include <algorithm>

HWY_BEFORE_NAMESPACE();
namespace qlm::vec::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

/// Loads part of a vector, one sample at least, without touching what follows them. The rest is 0.
template <typename D>
HWY_INLINE hn::Vec<D> loadFirst(D d, const hn::TFromD<D>* from, size_t count) {
#if HWY_MEM_OPS_MIGHT_FAULT
    HWY_ALIGN hn::TFromD<D> lanes[hn::MaxLanes(D())] = {};
    std::copy_n(from, count, lanes);
    return hn::Load(d, lanes);
#else
    return hn::MaskedLoad(hn::FirstN(d, count), d, from);
#endif
}

/// Stores fewer samples than a vector holds, without touching what follows them.
template <typename D>
HWY_INLINE void storeFirst(hn::Vec<D> v, D d, hn::TFromD<D>* to, size_t count) {
#if HWY_MEM_OPS_MIGHT_FAULT
    HWY_ALIGN hn::TFromD<D> lanes[hn::MaxLanes(D())];
    hn::Store(v, d, lanes);
    std::copy_n(lanes, count, to);
#else
    hn::BlendedStore(v, hn::FirstN(d, count), d, to);
#endif
}

} // namespace qlm::vec::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
