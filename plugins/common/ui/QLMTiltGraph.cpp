/*
 * Samples a tilt curve for drawing and turns its decibels into heights. The constructor fixes the
 * points once; curveDb gives the levels there, offsetDb gives a shift, and heights adds the two
 * and scales by the range set at construction. Loudness uses its own grid, so the two kinds of
 * array are not interchangeable.
 */
#include "plugins/common/ui/QLMTiltGraph.h"

#include "plugins/common/ui/QLMGraphFrequencies.h"

#include <algorithm>
#include <cmath>

namespace qlm {
namespace {

constexpr double kGridSampleRate = 44100;
constexpr double kLowestHeight = -1;

} // namespace

QLMTiltGraph::QLMTiltGraph(double lowestHertz, double highestHertz, double rangeDb)
    : mRangeDb(rangeDb), mLoudness(kGridCount, kGridSampleRate) {
    std::ranges::copy(graphFrequencies(kPointCount, lowestHertz, highestHertz), mFrequencies.begin());
}

QLMTiltGraph::Curve QLMTiltGraph::curveDb(const QLMTiltCurve& curve) const {
    Curve decibels{};
    curve.evaluate(decibels, mFrequencies);
    return decibels;
}

double QLMTiltGraph::offsetDb(const QLMTiltCurve& curve, QLMLoudnessMode mode,
                              std::span<const double> passband) {
    // The grid is evaluated inside the callback, so that work happens only if the curve calls it.
    return curve.offsetDb(mode, [&] {
        Grid decibels{};
        curve.evaluate(decibels, gridFrequencies());
        return mLoudness.offsetDb(decibels, passband);
    });
}

float QLMTiltGraph::height(double decibels) const {
    // With a range of 12, 0 dB gives 12 / 24 = 0.5 and 12 dB gives 1. Only the bottom is clamped,
    // so louder levels go above 1.
    return static_cast<float>(std::max(kLowestHeight, (decibels + mRangeDb) / (2 * mRangeDb)));
}

std::array<float, QLMTiltGraph::kPointCount> QLMTiltGraph::heights(const Curve& decibels,
                                                                   double shiftDb) const {
    std::array<float, kPointCount> points{};
    std::ranges::transform(decibels, points.begin(), [&](double level) { return height(level + shiftDb); });
    return points;
}

} // namespace qlm
