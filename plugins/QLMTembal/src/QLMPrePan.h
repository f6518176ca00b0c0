#pragma once

#include "plugins/QLMTembal/src/QLMTembalStage.h"

namespace qlm::tembal {

/// Each input's trim and polarity, then the left/right swap. A change of polarity ramps through silence.
class QLMPrePan {
public:
    QLMPrePan(uint32_t maxFrames, double sampleRate);

    void process(const QLMParameterRecords& params, Block& block, uint32_t frames);

private:
    void trim(const QLMParameterRecords& params, Channel ch, std::span<double> samples);
    void swap(const QLMParameterRecords& params, Block& block, uint32_t frames);

    std::array<Ramp, kNumChannels> mTrimEasers;
    Ramp mSwapEaser;
    Block mPreWork;
};

} // namespace qlm::tembal
