#pragma once

#include "externals/GenericAudio/QLMDerivedRamp.h"
#include "externals/GenericAudio/QLMPanGains.h"
#include "plugins/QLMTembal/src/QLMTembalStage.h"

namespace qlm::tembal {

/// Pans by the gains of the chosen law. A new law or compensation applies at once.
class QLMLevelPan {
public:
    QLMLevelPan(uint32_t maxFrames, double sampleRate);

    /// `pan` has been advanced over this block.
    void process(const QLMParameterRecords& params, const Ramp& pan, Block& block, uint32_t frames);

private:
    Ramp mLevelEaser;
    QLMDerivedRamp<double> mPosition;
    QLMPanGains<double> mLevelGains;
};

} // namespace qlm::tembal
