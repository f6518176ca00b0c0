/*
 * Advances two runs of linear congruential generators and mixes them pairwise into samples.
 * sumGeneratorPairs checks the lengths and dispatches by sample type to sumPairs, which lets
 * stepped advance whole vectors and takes the remaining generators one at a time. The states are
 * updated in place, so the next call continues each sequence.
 */
#include "platform/audio/Congruential.h"

#include "platform/system/Assert.h"

#include <type_traits>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/audio/Congruential.cpp"
#include <hwy/foreach_target.h>

#include "platform/audio/Lanes-inl.h"

HWY_BEFORE_NAMESPACE();
namespace qlm::vec::HWY_NAMESPACE {

/// The new state of a vector of generators, as signed numbers converted to T.
template <typename D>
HWY_INLINE hn::Vec<D> stepped(D d, uint32_t* states, CongruentialStep step) {
    // As many 32-bit states as d has lanes, so for double they fill only half as many bytes as the
    // result.
    const hn::Rebind<uint32_t, D> du;
    const auto next =
        hn::Add(hn::Mul(hn::LoadU(du, states), hn::Set(du, step.multiplier)), hn::Set(du, step.increment));
    hn::StoreU(next, du, states);
    // The same bits read as signed: 0xFFFFFFFF becomes -1.
    const auto signedNext = hn::BitCast(hn::Rebind<int32_t, D>(), next);
    if constexpr (std::is_same_v<hn::TFromD<D>, float>)
        return hn::ConvertTo(d, signedNext);
    else
        return hn::PromoteTo(d, signedNext);
}

template <typename T>
HWY_INLINE void sumPairs(T* out, uint32_t* first, uint32_t* second, size_t count, CongruentialStep step,
                         T scale) {
    const hn::ScalableTag<T> d;
    const size_t lanes = hn::Lanes(d);
    size_t i = 0;
    for (; i + lanes <= count; i += lanes)
        hn::StoreU(
            hn::Mul(hn::Add(stepped(d, first + i, step), stepped(d, second + i, step)), hn::Set(d, scale)), d,
            out + i);
    // With 10 pairs and eight lanes, this handles pairs 8 and 9. It keeps the order of operations
    // used above, so the samples do not depend on where the last whole vector ends.
    for (; i < count; ++i) {
        first[i] = step(first[i]);
        second[i] = step(second[i]);
        // Converted before adding: two states of 0x80000000 give -4294967296, which would overflow
        // as int32_t.
        out[i] = (static_cast<T>(static_cast<int32_t>(first[i])) +
                  static_cast<T>(static_cast<int32_t>(second[i]))) *
                 scale;
    }
}

void sumFloatPairs(float* out, uint32_t* first, uint32_t* second, size_t count, CongruentialStep step,
                   float scale) {
    sumPairs(out, first, second, count, step, scale);
}

void sumDoublePairs(double* out, uint32_t* first, uint32_t* second, size_t count, CongruentialStep step,
                    double scale) {
    sumPairs(out, first, second, count, step, scale);
}

} // namespace qlm::vec::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace qlm::vec {

HWY_EXPORT(sumFloatPairs);
HWY_EXPORT(sumDoublePairs);

void sumGeneratorPairs(std::span<float> out, std::span<uint32_t> first, std::span<uint32_t> second,
                       CongruentialStep step, float scale) {
    // Only the length of out is passed on, so shorter runs of states would be read and written
    // past their end.
    QLM_ASSERT(first.size() == out.size() && second.size() == out.size());
    HWY_DYNAMIC_DISPATCH(sumFloatPairs)(out.data(), first.data(), second.data(), out.size(), step, scale);
}

void sumGeneratorPairs(std::span<double> out, std::span<uint32_t> first, std::span<uint32_t> second,
                       CongruentialStep step, double scale) {
    QLM_ASSERT(first.size() == out.size() && second.size() == out.size());
    HWY_DYNAMIC_DISPATCH(sumDoublePairs)(out.data(), first.data(), second.data(), out.size(), step, scale);
}

} // namespace qlm::vec
#endif
