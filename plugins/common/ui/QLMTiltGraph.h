#pragma once

#include "plugins/common/QLMLoudnessWeighting.h"
#include "plugins/common/QLMTiltCurve.h"

#include <array>

namespace qlm {

/// A tilt curve as a sketch draws it: at points evenly spread in pitch, with its loudness judged on a coarse
/// grid that is the same at every sample rate.
class QLMTiltGraph {
public:
    static constexpr uint32_t kPointCount = 64;
    static constexpr uint32_t kGridCount = 128;
    /// One value for each of `frequencies()`.
    using Curve = std::array<double, kPointCount>;
    /// One value for each of `gridFrequencies()`.
    using Grid = std::array<double, kGridCount>;

    /// From the first point to the last; the drawing square reaches `rangeDb` above and below its middle.
    QLMTiltGraph(double lowestHertz, double highestHertz, double rangeDb);

    [[nodiscard]] const Curve& frequencies() const { return mFrequencies; }
    [[nodiscard]] std::span<const double> gridFrequencies() const { return mLoudness.frequencies(); }

    /// In dB, without an offset.
    [[nodiscard]] Curve curveDb(const QLMTiltCurve& curve) const;
    /// What `mode` adds to the curve. `passband`, if given, is the power response on the grid of any filters
    /// that the Auto mode should allow for.
    [[nodiscard]] double offsetDb(const QLMTiltCurve& curve, QLMLoudnessMode mode,
                                  std::span<const double> passband = {});

    /// As a fraction of the drawing square, whose middle is 0 dB. Minus infinity is a finite way below it.
    [[nodiscard]] float height(double decibels) const;
    [[nodiscard]] std::array<float, kPointCount> heights(const Curve& decibels, double shiftDb) const;

private:
    Curve mFrequencies{};
    double mRangeDb;
    QLMLoudnessWeighting mLoudness;
};

} // namespace qlm
