#pragma once

#include "plugins/QLMNDither/src/QLMRequantiser.h"

namespace qlm::ndither {

/// The minimum-phase filters that the rounding error is heard through: 300 taps up to 48 kHz, 600 up to
/// 96 kHz and 1200 above. All that a setting can ask for are designed when it is made, so that a change of
/// setting acts at once and costs a block nothing.
class QLMShapingFilter {
public:
    /// For each of the shaping factors given.
    QLMShapingFilter(double sampleRate, std::span<const double> factors);

    [[nodiscard]] size_t length() const { return mLength; }

    /// The filter for one of the factors. Its first tap is 1: the error itself.
    [[nodiscard]] const QLMRequantiser::Filter& filterFor(double factor) const;

private:
    size_t mLength;
    std::vector<double> mFactors;
    std::vector<QLMRequantiser::Filter> mFilters; ///< by factor
};

} // namespace qlm::ndither
