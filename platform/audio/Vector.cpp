// The functions of Vector.h that take each sample on its own.
#include "platform/audio/Vector.h"

#include "platform/system/Assert.h"

#include <cstring>
#include <limits>

#undef HWY_TARGET_INCLUDE
// foreach_target.h includes this file again for each further instruction set, so the code above
// HWY_ONCE is compiled once per set and the code below it a single time.
#define HWY_TARGET_INCLUDE "platform/audio/Vector.cpp"
#include <hwy/foreach_target.h>

#include "platform/audio/Lanes-inl.h"

#include <hwy/contrib/math/math-inl.h>

HWY_BEFORE_NAMESPACE();
namespace qlm::vec::HWY_NAMESPACE {

/// Reads an operand a vector at a time. A constant is a run of one vector whose index is masked to
/// 0, so the loops need no branch and no second copy.
template <typename T>
class Reader {
public:
    using Tag = hn::ScalableTag<T>;

    /// `spare` has room for one vector.
    HWY_INLINE Reader(const Operand<T>& operand, T* spare)
        : mData(operand.isConstant() ? spare : operand.run().data()),
          mIndexMask(operand.isConstant() ? 0 : ~size_t{0}) {
        // An aligned store, so `spare` must be aligned for a vector. It is filled for a run too,
        // but then mData points at the run and `spare` goes unread.
        hn::Store(hn::Set(Tag(), operand.constant()), Tag(), spare);
    }

    HWY_INLINE hn::Vec<Tag> at(size_t i) const { return hn::LoadU(Tag(), mData + (i & mIndexMask)); }

    // For the short end of a run: the lanes from `count` on are 0, and a constant is cut short in
    // the same way.
    HWY_INLINE hn::Vec<Tag> at(size_t i, size_t count) const {
        return loadFirst(Tag(), mData + (i & mIndexMask), count);
    }

private:
    const T* mData;
    size_t mIndexMask;
};

// Takes whole vectors first, then the rest in one partial step: 10 samples in lanes of 4 make two
// full vectors and one of 2. The function still runs on the unused lanes, which hold 0, and
// storeFirst drops their results. Each vector is loaded before its result is stored, so `out` may
// be the very memory of an input, but an input that starts before `out` and overlaps it can be
// read after it was overwritten.
template <typename T, typename Function, typename... Readers>
HWY_INLINE void transform(std::span<T> out, Function function, Readers... inputs) {
    const hn::ScalableTag<T> d;
    size_t i = 0;
    for (; i + hn::Lanes(d) <= out.size(); i += hn::Lanes(d))
        hn::StoreU(function(inputs.at(i)...), d, out.data() + i);
    if (const size_t rest = out.size() - i; rest > 0)
        storeFirst(function(inputs.at(i, rest)...), d, out.data() + i, rest);
}

template <typename D, typename V>
HWY_INLINE V exponential(D d, V x) {
    // Past these the result has overflowed, and Exp is not defined much further.
    constexpr hn::TFromD<D> kLargest = sizeof(hn::TFromD<D>) == sizeof(float) ? 89 : 710;
    // The clamp comes first, to keep Exp within its range. At the lower end, -178 for float and
    // -1420 for double, the true result is far below the smallest subnormal number, so nothing is
    // lost there.
    return hn::Exp(d, hn::Clamp(x, hn::Set(d, -2 * kLargest), hn::Set(d, kLargest)));
}

// The comparison is false for 0, for negative numbers and for NaN, so all of them give `ofZero`.
template <typename D, typename V>
HWY_INLINE V logarithm(D d, V x, hn::TFromD<D> ofZero) {
    return hn::IfThenElse(hn::Gt(x, hn::Zero(d)), hn::Log(d, x), hn::Set(d, ofZero));
}

template <typename T>
HWY_INLINE void mapAny(detail::Op op, std::span<T> out, const Operand<T>& first, const Operand<T>& second,
                       const Operand<T>& third) {
    using D = hn::ScalableTag<T>;
    using V = hn::Vec<D>;
    using Limits = std::numeric_limits<T>;
    using enum detail::Op;

    // One spare vector per operand, which must outlive the readers that point into it. All three
    // readers are built whatever the operation, and each case passes on just those it uses.
    HWY_ALIGN T spare[3][hn::MaxLanes(D())];
    const Reader<T> a(first, spare[0]), b(second, spare[1]), c(third, spare[2]);

    // clang-format off
    switch (op) {
    case kAdd: return transform(out, [](V x, V y) HWY_ATTR { return hn::Add(x, y); }, a, b);
    case kSubtract: return transform(out, [](V x, V y) HWY_ATTR { return hn::Sub(x, y); }, a, b);
    case kMultiply: return transform(out, [](V x, V y) HWY_ATTR { return hn::Mul(x, y); }, a, b);
    case kDivide: return transform(out, [](V x, V y) HWY_ATTR { return hn::Div(x, y); }, a, b);
    // Halfway cases go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    case kRound: return transform(out, [](V x) HWY_ATTR { return hn::Round(x); }, a);
    // Floor rounds down, so a negative number has a positive fraction: -0.25 gives 0.75.
    case kFraction: return transform(out, [](V x) HWY_ATTR { return hn::Sub(x, hn::Floor(x)); }, a);
    case kExp: return transform(out, [](V x) HWY_ATTR { return exponential(D(), x); }, a);
    case kLog: return transform(out, [](V x) HWY_ATTR { return logarithm(D(), x, -Limits::infinity()); }, a);
    case kSin: return transform(out, [](V x) HWY_ATTR { return hn::Sin(D(), x); }, a);
    case kCos: return transform(out, [](V x) HWY_ATTR { return hn::Cos(D(), x); }, a);
    case kMultiplyAdd:
        return transform(out, [](V x, V y, V z) HWY_ATTR { return hn::MulAdd(x, y, z); }, a, b, c);
    case kClip:
        return transform(out, [](V x, V low, V high) HWY_ATTR { return hn::Clamp(x, low, high); }, a, b, c);
    // Computed as (from - from * amount) + to * amount: from 2 to 6 by 0.25 is 1.5 + 1.5 = 3. With
    // finite operands an amount of 1 cancels `from` entirely and gives exactly `to`, which from +
    // (to - from) * amount would not guarantee.
    case kMix:
        return transform(out, [](V from, V to, V amount) HWY_ATTR {
            return hn::MulAdd(to, amount, hn::NegMulAdd(from, amount, from));
        }, a, b, c);
    case kPow:
        // A finite stand-in for the logarithm of 0 keeps 0 to the power of 0 at 1.
        return transform(out, [](V base, V exponent) HWY_ATTR {
            // With -infinity, 0 * -infinity would be NaN. A base of 0 to the power of 2 still
            // gives 0, since the product is clamped in exponential(). A negative base counts as 0.
            return exponential(D(), hn::Mul(exponent, logarithm(D(), base, Limits::lowest())));
        }, a, b);
    }
    // clang-format on
}

void mapFloats(detail::Op op, std::span<float> out, const Operand<float>& a, const Operand<float>& b,
               const Operand<float>& c) {
    mapAny(op, out, a, b, c);
}

void mapDoubles(detail::Op op, std::span<double> out, const Operand<double>& a, const Operand<double>& b,
                const Operand<double>& c) {
    mapAny(op, out, a, b, c);
}

// `narrow` has as many lanes as `wide`, so each step reads as many floats as it writes doubles.
// The samples left over are converted one by one.
void widen(std::span<double> out, const float* in) {
    const hn::ScalableTag<double> wide;
    const hn::Rebind<float, decltype(wide)> narrow;
    size_t i = 0;
    for (; i + hn::Lanes(wide) <= out.size(); i += hn::Lanes(wide))
        hn::StoreU(hn::PromoteTo(wide, hn::LoadU(narrow, in + i)), wide, out.data() + i);
    for (; i < out.size(); ++i)
        out[i] = in[i];
}

void shorten(std::span<float> out, const double* in) {
    const hn::ScalableTag<double> wide;
    const hn::Rebind<float, decltype(wide)> narrow;
    size_t i = 0;
    for (; i + hn::Lanes(wide) <= out.size(); i += hn::Lanes(wide))
        hn::StoreU(hn::DemoteTo(narrow, hn::LoadU(wide, in + i)), narrow, out.data() + i);
    for (; i < out.size(); ++i)
        out[i] = static_cast<float>(in[i]);
}

// Reads the table between its entries: in {10, 20, 40}, position 1.5 lies between entries 1 and 2
// and gives 20 + 0.5 * 20 = 30. Positions outside the table take its first or last entry.
void interpolate(std::span<double> out, std::span<const double> table, std::span<const double> positions) {
    using D = hn::ScalableTag<double>;
    const auto last = static_cast<double>(table.size() - 1);
    const auto read = [entries = table.data(), last](hn::Vec<D> wanted) HWY_ATTR {
        const D d;
        // Written as a comparison so that a position that is not a number reads entry 0.
        const auto position =
            hn::Min(hn::IfThenElseZero(hn::Gt(wanted, hn::Zero(d)), wanted), hn::Set(d, last));
        // Held one short of the last entry so that `above` stays inside the table. At position 2
        // of three entries, `whole` is 1 and the fraction is 1, which gives entry 2 itself.
        const auto whole = hn::Min(hn::Floor(position), hn::Set(d, last - 1));
        // Gathering doubles needs 64-bit indices, which are reached here by way of int32_t, so an
        // index has to fit in 32 bits.
        const auto index =
            hn::PromoteTo(hn::RebindToSigned<D>(), hn::DemoteTo(hn::Rebind<int32_t, D>(), whole));
        const auto below = hn::GatherIndex(d, entries, index);
        const auto above = hn::GatherIndex(d, entries + 1, index);
        return hn::MulAdd(hn::Sub(position, whole), hn::Sub(above, below), below);
    };
    HWY_ALIGN double spare[hn::MaxLanes(D())];
    transform(out, read, Reader<double>(positions, spare));
}

template <typename T>
HWY_INLINE T peakOfAny(std::span<const T> x) {
    const hn::ScalableTag<T> d;
    // Starting from 0 makes the peak of an empty span 0, and the zeros that loadFirst fills in
    // can't change the result.
    auto largest = hn::Zero(d);
    size_t i = 0;
    for (; i + hn::Lanes(d) <= x.size(); i += hn::Lanes(d))
        largest = hn::Max(largest, hn::Abs(hn::LoadU(d, x.data() + i)));
    if (i < x.size())
        largest = hn::Max(largest, hn::Abs(loadFirst(d, x.data() + i, x.size() - i)));
    return hn::GetLane(hn::MaxOfLanes(d, largest));
}

float peakOfFloats(std::span<const float> x) {
    return peakOfAny(x);
}
double peakOfDoubles(std::span<const double> x) {
    return peakOfAny(x);
}

} // namespace qlm::vec::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace qlm::vec {

// Each export makes a table of one function's versions, from which HWY_DYNAMIC_DISPATCH picks at
// run time by what the processor supports.
HWY_EXPORT(mapFloats);
HWY_EXPORT(mapDoubles);
HWY_EXPORT(widen);
HWY_EXPORT(shorten);
HWY_EXPORT(interpolate);
HWY_EXPORT(peakOfFloats);
HWY_EXPORT(peakOfDoubles);

namespace {

// A constant covers any length, and a run may be longer than needed. map() checks all three
// operands, even those the operation doesn't use.
template <typename... Operands>
bool cover(size_t length, const Operands&... operands) {
    return ((operands.isConstant() || operands.run().size() >= length) && ...);
}

template <typename T>
void copySameType(std::span<T> out, std::span<const T> in) {
    QLM_ASSERT(in.size() >= out.size());
    // An empty span may hold a null pointer, which memmove must not be given even for 0 bytes.
    // Using memmove lets the two spans overlap.
    if (!out.empty())
        std::memmove(out.data(), in.data(), out.size_bytes());
}

} // namespace

void detail::map(Op op, std::span<float> out, const Operand<float>& a, const Operand<float>& b,
                 const Operand<float>& c) {
    QLM_ASSERT(cover(out.size(), a, b, c));
    HWY_DYNAMIC_DISPATCH(mapFloats)(op, out, a, b, c);
}

void detail::map(Op op, std::span<double> out, const Operand<double>& a, const Operand<double>& b,
                 const Operand<double>& c) {
    QLM_ASSERT(cover(out.size(), a, b, c));
    HWY_DYNAMIC_DISPATCH(mapDoubles)(op, out, a, b, c);
}

void copy(std::span<float> out, std::span<const float> in) {
    copySameType(out, in);
}
void copy(std::span<double> out, std::span<const double> in) {
    copySameType(out, in);
}

void copy(std::span<float> out, std::span<const double> in) {
    QLM_ASSERT(in.size() >= out.size());
    HWY_DYNAMIC_DISPATCH(shorten)(out, in.data());
}

void copy(std::span<double> out, std::span<const float> in) {
    QLM_ASSERT(in.size() >= out.size());
    HWY_DYNAMIC_DISPATCH(widen)(out, in.data());
}

void lookUp(std::span<double> out, std::span<const double> table, std::span<const double> positions) {
    // Interpolating takes two neighbouring entries, so a table of one would be read past its end.
    QLM_ASSERT(table.size() >= 2 && positions.size() >= out.size());
    HWY_DYNAMIC_DISPATCH(interpolate)(out, table, positions);
}

float peak(std::span<const float> x) {
    return HWY_DYNAMIC_DISPATCH(peakOfFloats)(x);
}
double peak(std::span<const double> x) {
    return HWY_DYNAMIC_DISPATCH(peakOfDoubles)(x);
}

} // namespace qlm::vec
#endif
