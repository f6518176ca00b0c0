#pragma once

#include "plugins/QLMUx52/commons/QLMUx52Parameters.h"

namespace qlm::ux52 {

/// The low or the high cut: its parameters, and the formulas that the sound and the picture share.
struct QLMCutShape {
    bool cutsHighs;
    Pid frequency, slope, resonance, listen;

    /// At the far end of its range a cut is off.
    [[nodiscard]] bool isOn(double hertz) const {
        return cutsHighs ? hertz < kParameters[frequency].maximum : hertz > kParameters[frequency].minimum;
    }

    [[nodiscard]] static double order(double decibelsPerOctave) { return decibelsPerOctave / 6; }
    /// Steeper cuts get a broader resonance.
    [[nodiscard]] static double resonanceQ(double order);

    /// The squared magnitude of the ideal Butterworth cut at each of `frequencies`.
    void powerResponse(std::span<double> power, std::span<const double> frequencies, double hertz,
                       double order) const;
};

inline constexpr QLMCutShape kLowCut{false, kFilterRangeLow, kFilterSlopeLow, kFilterResonanceLow,
                                     kFilterListenLow};
inline constexpr QLMCutShape kHighCut{true, kFilterRangeHigh, kFilterSlopeHigh, kFilterResonanceHigh,
                                      kFilterListenHigh};

} // namespace qlm::ux52
