#pragma once

#include "externals/GenericAudio/QLMAbstractDSP.h"
#include "plugins/QLMTembal/src/QLMDelayPan.h"
#include "plugins/QLMTembal/src/QLMLevelPan.h"
#include "plugins/QLMTembal/src/QLMPhasePan.h"
#include "plugins/QLMTembal/src/QLMPrePan.h"
#include "plugins/QLMTembal/src/QLMSpectralPan.h"
#include "plugins/common/QLMGoniometerFeed.h"

namespace qlm::tembal {

/// The panner: one master position, which four stages follow, each by its own amount. The output is always
/// stereo, and the meter slots are the goniometer's. The latency is 5 samples at 44.1 and 48 kHz.
class QLMTembalDSP final : public QLMAbstractDSP {
public:
    QLMTembalDSP() : QLMAbstractDSP(kParameters, kScopeSlotCount) {}

    void init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
              uint32_t oversampling) override;
    void process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                 const AudioTimeStamp*) override;
    void reset() override;

private:
    Block mWork;
    Ramp mMasterPanEaser;
    std::optional<QLMPrePan> mPrePan;
    std::optional<QLMLevelPan> mLevelPan;
    std::optional<QLMDelayPan> mDelayPan;
    std::optional<QLMSpectralPan> mSpectralPan;
    std::optional<QLMPhasePan> mPhasePan;
    std::optional<QLMGoniometerFeed> mScope;
};

} // namespace qlm::tembal
