#pragma once

#include "externals/GenericAudio/QLMCircularBuffer.h"
#include "plugins/QLMTembal/src/QLMTembalStage.h"

namespace qlm::tembal {

/// Pans by delaying the far channel as a spherical head would, by up to 0.65 ms times the multiplier. The
/// delay glides while anything moves, and at rest is a whole number of samples, which costs no treble.
class QLMDelayPan {
public:
    /// Both channels are late by as many samples as the interpolation looks ahead.
    static constexpr uint32_t kLatency = 3;

    QLMDelayPan(uint32_t maxFrames, double sampleRate);

    /// `pan` has been advanced over this block.
    void process(const QLMParameterRecords& params, const Ramp& pan, Block& block, uint32_t frames);
    void reset() { mDelayLine.clear(); }

private:
    // Delays are in samples: above 0 for the left channel, below 0 for the right.
    [[nodiscard]] double delayFor(double position, double factor) const;
    std::span<const double> vDelayInSampsFromPan(const Ramp& pan, uint32_t frames);

    void retarget(const QLMParameterRecords& params, const Ramp& pan);
    void readWhole(double delay, Block& block, uint32_t frames) const;
    void readFractional(std::span<const double> delays, Block& block) const;

    double mHeadRadius; ///< samples
    double mMaxDelay;
    Ramp mDelayAmountEaser;
    Ramp mDelayMultEaser;
    Ramp mDelayRoundEaser; ///< added to a glide, so that it ends on a whole sample
    std::vector<double> mAngles;
    std::vector<double> mDelaySamples;
    QLMCircularBuffer<double> mDelayLine;
};

} // namespace qlm::tembal
