#pragma once

#include "plugins/QLMVuro/src/QLMVuroStage.h"

namespace qlm::vuro {

/// Counts the tremolo's cycles: at a rate in hertz, at a note's rate, or locked to the host's beat.
/// Cycles come in pairs, and swing lengthens the first of each at the cost of the second.
class QLMVuroPhasor {
public:
    explicit QLMVuroPhasor(const StageFormat& format);

    /// Writes the position within the pair, from 0 to 2 cycles. `beat` is the host's at the start of the
    /// block, while it plays.
    void advance(std::span<float> phasor, const QLMParameterRecords& parameters, std::optional<double> beat);

    /// In hertz.
    [[nodiscard]] const QLMEasingFloat<float>& rate() const { return mRateEaser; }
    /// Whether the last block took a note's rate, which it does without a ramp.
    [[nodiscard]] bool rateJumped() const { return mRateJumped; }

private:
    void updateRate(const QLMParameterRecords& parameters);
    void lockToBeat(const QLMParameterRecords& parameters, double beat);
    void accumulate(std::span<float> pairPhase);

    double mSampleRate;
    QLMEasingFloat<float> mRateEaser;
    bool mRateJumped = false;

    // In pairs of cycles, and in double precision: a slow rate's step is below a float's resolution.
    double mPhase = 0;
    std::vector<double> mPhases;
};

} // namespace qlm::vuro
