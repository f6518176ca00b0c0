#pragma once

#include "externals/GenericAudio/QLMBiquad.h"
#include "externals/GenericAudio/QLMCircularBuffer.h"
#include "plugins/QLMTembal/src/QLMSteering.h"

namespace qlm::tembal {

/// Pans by phase alone: each channel passes four first-order allpasses, whose corners fall on the far side
/// and rise on the near one. With an amount of 0 a plain delay takes their place, over 50 ms.
class QLMPhasePan {
public:
    QLMPhasePan(uint32_t maxFrames, double sampleRate);

    /// In samples: the plain delay, which is about that of the allpasses in the treble.
    [[nodiscard]] uint32_t latency() const { return mPhaseDelay; }

    /// `pan` has been advanced over this block.
    void process(const QLMParameterRecords& params, const Ramp& pan, Block& block, uint32_t frames);
    void reset();

private:
    void setPBQFromAngle(double degrees);
    void mixInDry(Block& block, uint32_t frames);

    double mSampleRate;
    uint32_t mPhaseDelay;
    QLMSteering mSteering;
    QLMBiquad<double> mAllpass;
    QLMCircularBuffer<double> mPhaseDry;
    Ramp mPhaseMixEaser; ///< the weight of the plain delay
};

} // namespace qlm::tembal
