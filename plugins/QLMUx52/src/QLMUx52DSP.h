#pragma once

#include "externals/GenericAudio/QLMAbstractDSP.h"
#include "plugins/QLMUx52/src/QLMCut.h"
#include "plugins/QLMUx52/src/QLMCutsPassband.h"
#include "plugins/common/QLMTiltEQ.h"

namespace qlm::ux52 {

enum MeterSlot : uint32_t {
    kOutputPeak, ///< of the last block, in dB
    kMeterSlotCount,
};

/// The tilt equaliser: tilt, high cut, low cut and output gain, without latency.
class QLMUx52DSP final : public QLMAbstractDSP {
public:
    QLMUx52DSP() : QLMAbstractDSP(kParameters, kMeterSlotCount) {}

    void init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
              uint32_t oversampling) override;
    void process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                 const AudioTimeStamp*) override;
    void reset() override {}

private:
    void process_tiltEQ(QLMAudioBuffer<float>& block, uint32_t frames);
    void process_highCut(QLMAudioBuffer<double>& block, uint32_t frames);
    void process_lowCut(QLMAudioBuffer<double>& block, uint32_t frames);
    void process_output(QLMAudioBuffer<float>& block, uint32_t frames);

    [[nodiscard]] bool listensToBoth() const { return mHighCut->isListening() && mLowCut->isListening(); }

    QLMAudioBuffer<double> mCutWork;
    QLMAudioBuffer<double> mDryCopy;          ///< the block as it entered the cuts
    std::optional<QLMCutsPassband> mPassband; ///< before the tilt, which reads it until it goes
    std::optional<QLMTiltEQ> mTiltEQ;
    std::optional<QLMCut> mHighCut;
    std::optional<QLMCut> mLowCut;
    QLMEasingFloat<float> mOutputGainEaser;
};

} // namespace qlm::ux52
