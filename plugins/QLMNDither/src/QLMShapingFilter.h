#pragma once

#include "externals/GenericAudio/QLMFR2FIR.h"

namespace qlm::ndither {

/// Designs the minimum-phase filter that the rounding error is heard through: 300 taps up to 48 kHz, 600 up
/// to 96 kHz and 1200 above. A design allocates nothing.
class QLMShapingFilter {
public:
    explicit QLMShapingFilter(double sampleRate);

    [[nodiscard]] size_t length() const { return mKaiser.size(); }

    /// The taps for a `shapingFactor`, first tap first. That one is 1: the error itself. They hold until the
    /// next call.
    [[nodiscard]] std::span<const double> calcFilter(double factor);

private:
    QLMFR2FIR<double> mFR2FIR;
    std::vector<double> mUnitCurve; ///< dB, for a factor of 1
    std::vector<double> mShapeCurve;
    std::vector<double> mShapeFilter;
    std::vector<double> mKaiser; ///< the window's falling half
};

} // namespace qlm::ndither
