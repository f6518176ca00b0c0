#pragma once

#include <span>

namespace qlm {

/// Which level a tilt keeps as it was.
enum class QLMLoudnessMode {
    kAuto,   ///< the weighted loudness
    kNorm,   ///< the middle of the slope
    kTreble, ///< the low end, so that only the treble moves
    kBass,   ///< 20 kHz, so that only the bass moves
};

/// A smooth slope from 0 dB, far below the low corner, to twice the tilt gain far above the high corner,
/// which is kept at least an octave higher. The sound and the pictures are both made from it.
///
/// With a = 1 / ((f / low)^e + 1) and b = 1 / ((high / f)^e + 1), the power a + c * sqrt(b) falls from 1 to
/// c. That fall is at least 12 dB; a smaller or opposite tilt is the same shape, scaled in decibels.
class QLMTiltCurve {
public:
    QLMTiltCurve(double gainDb, double lowHertz, double highHertz);

    /// The curve in dB at each of `frequencies`, of which those below 1 Hz count as 1 Hz.
    void evaluate(std::span<double> decibels, std::span<const double> frequencies) const;

    /// What `mode` adds to the curve, in dB. `autoOffset()` is only called for the mode that needs it.
    template <typename AutoOffset>
    [[nodiscard]] double offsetDb(QLMLoudnessMode mode, AutoOffset autoOffset) const {
        return mode == QLMLoudnessMode::kAuto ? autoOffset() : fixedOffsetDb(mode);
    }

private:
    [[nodiscard]] double fixedOffsetDb(QLMLoudnessMode mode) const;

    double mGainDb;
    double mLowHertz;
    double mDepthDb;  ///< of the fall
    double mExponent; ///< e
    double mSpan;     ///< (high / low)^e
};

} // namespace qlm
