#include "plugins/QLMVuro/src/QLMVuroTubeCurve.h"

#include "platform/audio/Vector.h"

#include <algorithm>
#include <cmath>

namespace qlm::vuro {
namespace {

constexpr double kEntriesPerUnit = 1023.75;
constexpr double kEntryOfZero = 4095;

struct Knot {
    size_t entry;
    double value;
};

/// The table is a cubic through these that rises and falls only where they do.
constexpr std::array<Knot, 11> kKnots{{
    {0, -0.374720827527738},
    {502, -0.587725499746253},
    {2000, -0.503808909519595},
    {3584, -0.387184262725794},
    {4000, -0.0985070014552003},
    {4095, -0.000480893954420913},
    {4096, 0.000480527117487278},
    {4200, 0.0924565999653523},
    {4400, 0.224726292004316},
    {4600, 0.29830207466169},
    {4751, 0.3150175},
}};

/// The straight line from one knot to the next.
struct Chord {
    double width, slope;
};

Chord chordFrom(size_t knot) {
    const auto width = static_cast<double>(kKnots[knot + 1].entry - kKnots[knot].entry);
    return {width, (kKnots[knot + 1].value - kKnots[knot].value) / width};
}

/// The slope nearest to the one wanted with which a cubic over the chord does not overshoot.
double heldTo(Chord chord, double slope) {
    constexpr double kSteepestRatio = 3;
    return chord.slope * std::clamp(slope / chord.slope, 0.0, kSteepestRatio);
}

// Slopes are those of the parabola through three neighbouring knots. That follows the one short chord at the
// origin closely: a corner there would distort the quietest signals.

double slopeAtEnd(Chord outer, Chord inner) {
    return heldTo(outer, std::lerp(outer.slope, inner.slope, -outer.width / (outer.width + inner.width)));
}

double slopeBetween(Chord before, Chord after) {
    const double slope = std::lerp(before.slope, after.slope, before.width / (before.width + after.width));
    return heldTo(before, heldTo(after, slope));
}

double slopeAt(size_t knot) {
    if (knot == 0)
        return slopeAtEnd(chordFrom(0), chordFrom(1));
    if (knot == kKnots.size() - 1)
        return slopeAtEnd(chordFrom(knot - 1), chordFrom(knot - 2));
    return slopeBetween(chordFrom(knot - 1), chordFrom(knot));
}

} // namespace

const QLMVuroTubeCurve& QLMVuroTubeCurve::shared() {
    static const QLMVuroTubeCurve curve;
    return curve;
}

QLMVuroTubeCurve::QLMVuroTubeCurve() {
    static_assert(kKnots.back().entry == kEntries - 1);
    for (size_t knot = 0; knot + 1 < kKnots.size(); ++knot) {
        const auto [width, slope] = chordFrom(knot);
        const double bowAtStart = slopeAt(knot) - slope;
        const double bowAtEnd = slope - slopeAt(knot + 1);
        for (size_t entry = kKnots[knot].entry; entry <= kKnots[knot + 1].entry; ++entry) {
            const double t = static_cast<double>(entry - kKnots[knot].entry) / width;
            mTubeTable[entry] = std::lerp(kKnots[knot].value, kKnots[knot + 1].value, t) +
                                width * t * (1 - t) * std::lerp(bowAtStart, bowAtEnd, t);
        }
    }
}

void QLMVuroTubeCurve::apply(std::span<double> samples) const {
    vec::multiplyAdd(samples, samples, kEntriesPerUnit, kEntryOfZero);
    vec::lookUp(samples, mTubeTable, samples);
}

} // namespace qlm::vuro
