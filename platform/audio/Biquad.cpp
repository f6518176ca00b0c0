/*
 * Filters several signals at once through cascades of second-order sections, one signal to a
 * vector lane. filterBiquads checks the section count and hands over to the code for the running
 * processor, where filterAny cuts the lanes into groups and filterGroup chooses the loop length.
 * Group then loads coefficients and past values into vectors, filters the block and writes the
 * past back to each lane's state. The next call carries on from there, so blocks of one signal
 * must come in order.
 */
#include "platform/audio/Biquad.h"

#include "platform/system/Assert.h"

#include <type_traits>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "platform/audio/Biquad.cpp"
#include <hwy/foreach_target.h>

#include "platform/audio/Lanes-inl.h"

HWY_BEFORE_NAMESPACE();
namespace qlm::vec::HWY_NAMESPACE {

/// Cascades up to this long are unrolled, so that their state stays in registers.
constexpr size_t kMaxUnrolled = 4;
constexpr size_t kAnyLength = 0;

/// Up to kWidth cascades, each in one lane of a vector. Lanes to spare repeat the last cascade.
template <typename T, size_t kWidth>
class Group {
public:
    using D = hn::CappedTag<double, kWidth>;
    using V = hn::Vec<D>;
    // May be less than kWidth: a target with two doubles to a vector gives 2 even where kWidth is
    // 4.
    static constexpr size_t kLanes = hn::MaxLanes(D());

    HWY_INLINE explicit Group(std::span<const BiquadLane<T>> lanes) {
        // Three lanes in a group of four become 0, 1, 2, 2. The copy reads the same input and
        // writes the same results to the same place, so it changes nothing. An empty span would
        // make size() - 1 wrap around.
        for (size_t l = 0; l < kLanes; ++l)
            mLanes[l] = lanes[std::min(l, lanes.size() - 1)];
    }

    template <size_t kSections>
    HWY_INLINE void filter(size_t numSections, size_t frames) const {
        constexpr size_t kRoom = kSections == kAnyLength ? kMaxBiquadSections : kSections;
        const size_t count = kSections == kAnyLength ? numSections : kSections;

        Section sections[kRoom];
        // One pair more than there are sections: past[0] holds the cascade's input, and past[s +
        // 1] is both the output of section s and the input of section s + 1.
        Past past[kRoom + 1];
        past[0] = loadPast(0);
        HWY_UNROLL(4)
        for (size_t s = 0; s < count; ++s) {
            sections[s] = loadSection(s);
            past[s + 1] = loadPast(s + 1);
        }

        const auto through = [&](V x) HWY_ATTR {
            HWY_UNROLL(4)
            for (size_t s = 0; s < count; ++s) {
                // Both pairs must still be those of earlier samples here. past[s] is shifted only
                // after this use, and past[s + 1] in the next round, or after the loop for the
                // last section.
                const V y = step(sections[s], x, past[s], past[s + 1]);
                past[s] = {x, past[s].newer};
                x = y;
            }
            past[count] = {x, past[count].newer};
            return x;
        };

        // kLanes samples of every lane at a time, turned in registers into kLanes moments of all lanes.
        size_t i = 0;
        if constexpr (kLanes > 1) {
            // With 10 frames and four lanes, this takes samples 0 to 7 and leaves two for the loop
            // below. A block is loaded from all lanes before any is stored, so a lane may write
            // over its own input or an earlier one's.
            for (; i + kLanes <= frames; i += kLanes) {
                V x[kLanes];
                HWY_UNROLL(4)
                for (size_t l = 0; l < kLanes; ++l)
                    x[l] = load(mLanes[l].in + i);
                transpose(x);
                HWY_UNROLL(4)
                for (size_t t = 0; t < kLanes; ++t)
                    x[t] = through(x[t]);
                transpose(x);
                HWY_UNROLL(4)
                for (size_t l = 0; l < kLanes; ++l)
                    store(x[l], mLanes[l].out + i);
            }
        }
        for (; i < frames; ++i) {
            const V y = through(collect([i](const BiquadLane<T>& lane) { return lane.in[i]; }));
            spread(y, [i](const BiquadLane<T>& lane, double value) { lane.out[i] = static_cast<T>(value); });
        }

        HWY_UNROLL(5)
        for (size_t s = 0; s <= count; ++s)
            storePast(s, past[s]);
    }

private:
    struct Section {
        V b0, b1, b2, a1, a2;
    };

    struct Past {
        V newer, older;
    };

    /// The newest output comes last: it is the only term that the next sample has to wait for.
    static HWY_INLINE V step(const Section& c, V x, const Past& in, const Past& out) {
        const V forward = hn::MulAdd(c.b0, x, hn::MulAdd(c.b1, in.newer, hn::Mul(c.b2, in.older)));
        // NegMulAdd subtracts the product, so this is forward - a2 * out.older - a1 * out.newer.
        return hn::NegMulAdd(c.a1, out.newer, hn::NegMulAdd(c.a2, out.older, forward));
    }

    /// kLanes consecutive samples, widened.
    static HWY_INLINE V load(const T* from) {
        if constexpr (std::is_same_v<T, double>)
            return hn::LoadU(D(), from);
        else
            return hn::PromoteTo(D(), hn::LoadU(hn::Rebind<T, D>(), from));
    }

    static HWY_INLINE void store(V values, T* to) {
        if constexpr (std::is_same_v<T, double>)
            hn::StoreU(values, D(), to);
        else
            hn::StoreU(hn::DemoteTo(hn::Rebind<T, D>(), values), hn::Rebind<T, D>(), to);
    }

    /// Swaps rows and columns of kLanes vectors, which lets lanes of samples become samples of lanes.
    static HWY_INLINE void transpose(V (&rows)[kLanes]) {
#if HWY_TARGET != HWY_SCALAR
        const D d;
        if constexpr (kLanes == 2) {
            const V first = hn::InterleaveLower(d, rows[0], rows[1]);
            rows[1] = hn::InterleaveUpper(d, rows[0], rows[1]);
            rows[0] = first;
        } else if constexpr (kLanes == 4) {
            // Within each half first, then the halves.
            const V evens01 = hn::InterleaveLower(d, rows[0], rows[1]);
            const V odds01 = hn::InterleaveUpper(d, rows[0], rows[1]);
            const V evens23 = hn::InterleaveLower(d, rows[2], rows[3]);
            const V odds23 = hn::InterleaveUpper(d, rows[2], rows[3]);
            // With rows a, b, c and d, evens01 is a0 b0 a2 b2 and evens23 is c0 d0 c2 d2. Their
            // lower halves make a0 b0 c0 d0, their upper halves a2 b2 c2 d2.
            rows[0] = hn::ConcatLowerLower(d, evens23, evens01);
            rows[1] = hn::ConcatLowerLower(d, odds23, odds01);
            rows[2] = hn::ConcatUpperUpper(d, evens23, evens01);
            rows[3] = hn::ConcatUpperUpper(d, odds23, odds01);
        } else {
            static_assert(kLanes == 2 || kLanes == 4);
        }
#else
        (void)rows;
#endif
    }

    /// A vector of what `read` takes from each lane, joined in registers.
    template <size_t kFirst = 0, size_t kCount = kLanes, typename Read>
    HWY_INLINE auto collect(Read read) const {
        // Four lanes are built from two halves. Combine takes the upper half first, so lanes 2 and
        // 3 are named before 0 and 1.
        const hn::CappedTag<double, kCount> d;
        if constexpr (kCount == 1)
            return hn::Set(d, read(mLanes[kFirst]));
#if HWY_TARGET != HWY_SCALAR
        else if constexpr (kCount == 2)
            return hn::InterleaveLower(d, hn::Set(d, read(mLanes[kFirst])),
                                       hn::Set(d, read(mLanes[kFirst + 1])));
        else
            return hn::Combine(d, collect<kFirst + kCount / 2, kCount / 2>(read),
                               collect<kFirst, kCount / 2>(read));
#endif
    }

    template <typename Write>
    HWY_INLINE void spread(V values, Write write) const {
        HWY_ALIGN double each[kLanes];
        hn::Store(values, D(), each);
        HWY_UNROLL(4)
        for (size_t l = 0; l < kLanes; ++l)
            write(mLanes[l], each[l]);
    }

    HWY_INLINE Section loadSection(size_t s) const {
        const auto of = [s](double BiquadSection::*coefficient) {
            return [=](const BiquadLane<T>& lane) { return lane.sections[s].*coefficient; };
        };
        return {collect(of(&BiquadSection::b0)), collect(of(&BiquadSection::b1)),
                collect(of(&BiquadSection::b2)), collect(of(&BiquadSection::a1)),
                collect(of(&BiquadSection::a2))};
    }

    // Pair 0 is the cascade's input. With three sections the pairs run from state[0] to state[7].
    HWY_INLINE Past loadPast(size_t s) const {
        return {collect([s](const BiquadLane<T>& lane) { return lane.state[2 * s]; }),
                collect([s](const BiquadLane<T>& lane) { return lane.state[2 * s + 1]; })};
    }

    /// Both values are flushed or neither: zeroing one alone would set the poles ringing again.
    HWY_INLINE void storePast(size_t s, const Past& past) const {
        // 4e-31 and 5e-31 add up to 9e-31, so both become 0; 6e-31 and 5e-31 are both kept. The
        // test runs once at the end of a call, not for each sample.
        const auto gone =
            hn::Lt(hn::Add(hn::Abs(past.newer), hn::Abs(past.older)), hn::Set(D(), kBiquadNegligible));
        spread(hn::IfThenZeroElse(gone, past.newer),
               [s](const BiquadLane<T>& lane, double value) { lane.state[2 * s] = value; });
        spread(hn::IfThenZeroElse(gone, past.older),
               [s](const BiquadLane<T>& lane, double value) { lane.state[2 * s + 1] = value; });
    }

    BiquadLane<T> mLanes[kLanes];
};

/// Picks the code for this many sections, trying the unrolled lengths from kSections down.
template <typename T, size_t kWidth, size_t kSections = kMaxUnrolled>
void filterGroup(std::span<const BiquadLane<T>> lanes, size_t numSections, size_t frames) {
    if constexpr (kSections != kAnyLength) {
        // Six sections fail against 4, 3, 2 and 1 and end at kAnyLength, which is 0 and takes the
        // count at run time. Three sections stop at the unrolled 3.
        if (numSections != kSections)
            return filterGroup<T, kWidth, kSections - 1>(lanes, numSections, frames);
    }
    Group<T, kWidth>(lanes).template filter<kSections>(numSections, frames);
}

template <typename T>
HWY_INLINE void filterAny(std::span<const BiquadLane<T>> lanes, size_t numSections, size_t frames) {
    while (!lanes.empty()) {
        // Where vectors hold four doubles, seven lanes go as 4 and 3, five as 4 and 1. Groups run
        // in order, so a later one may overwrite input that an earlier one has finished with.
        const auto group = lanes.first(std::min(lanes.size(), Group<T, 4>::kLanes));
        if (group.size() > 2)
            filterGroup<T, 4>(group, numSections, frames);
        else
            filterGroup<T, 2>(group, numSections, frames);
        lanes = lanes.subspan(group.size());
    }
}

void filterFloats(std::span<const BiquadLane<float>> lanes, size_t numSections, size_t frames) {
    filterAny(lanes, numSections, frames);
}

void filterDoubles(std::span<const BiquadLane<double>> lanes, size_t numSections, size_t frames) {
    filterAny(lanes, numSections, frames);
}

} // namespace qlm::vec::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace qlm::vec {

// Makes the table of per-target functions that HWY_DYNAMIC_DISPATCH picks from. HWY_ONCE keeps it
// to a single pass over this code.
HWY_EXPORT(filterFloats);
HWY_EXPORT(filterDoubles);

void filterBiquads(std::span<const BiquadLane<float>> lanes, size_t numSections, size_t frames) {
    // The arrays in filter have room for kMaxBiquadSections sections at most; a longer cascade
    // would write past them.
    QLM_ASSERT(numSections >= 1 && numSections <= kMaxBiquadSections);
    HWY_DYNAMIC_DISPATCH(filterFloats)(lanes, numSections, frames);
}

void filterBiquads(std::span<const BiquadLane<double>> lanes, size_t numSections, size_t frames) {
    QLM_ASSERT(numSections >= 1 && numSections <= kMaxBiquadSections);
    HWY_DYNAMIC_DISPATCH(filterDoubles)(lanes, numSections, frames);
}

} // namespace qlm::vec
#endif
