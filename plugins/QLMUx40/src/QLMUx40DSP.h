#pragma once

#include "externals/GenericAudio/QLMAbstractDSP.h"
#include "externals/GenericAudio/QLMMidSide.h"
#include "externals/GenericAudio/QLMPanner.h"
#include "plugins/QLMUx40/src/QLMMonoBelow.h"
#include "plugins/QLMUx40/src/QLMWidth.h"
#include "plugins/common/QLMGoniometerFeed.h"
#include "plugins/common/QLMTiltEQ.h"

namespace qlm::ux40 {

/// After the goniometer's slots come the peaks of the last block, in dB.
enum MeterSlot : uint32_t { kMidPeak = kScopeSlotCount, kSidePeak, kMeterSlotCount };

/// The mid/side processor. From the encoder to the decoder the block is mid and side in double precision. It
/// has no latency.
class QLMUx40DSP final : public QLMAbstractDSP {
public:
    QLMUx40DSP() : QLMAbstractDSP(kParameters, kMeterSlotCount) {}

    void init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
              uint32_t oversampling) override;
    void process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                 const AudioTimeStamp*) override;
    void reset() override;

private:
    using Block = QLMAudioBuffer<double>;

    /// What mid and side each have.
    struct Strip {
        Strip(uint32_t maxFrames, double sampleRate, uint32_t firLength);

        QLMEasingFloat<double> gain;
        QLMPanner<double> panner;
        QLMTiltEQ tilt;
    };

    void process_encode(Block& block, uint32_t frames);
    void process_gains(Block& block, uint32_t frames);
    void process_flip(Block& block, uint32_t frames);
    void process_pan(Block& block, uint32_t frames);
    void process_tiltEQ(Block& block, uint32_t frames);
    void process_levelMetering(const Block& block, uint32_t frames);
    void process_decode(Block& block, uint32_t frames);
    void process_mono(Block& block, uint32_t frames);
    void process_stereoMetering(const QLMAudioBuffer<float>& out, uint32_t frames);

    [[nodiscard]] double faderGain(Pid pid) const;
    [[nodiscard]] double midGain() const;
    [[nodiscard]] double sideGain() const;

    Block mWork;
    Block mScratch;
    std::optional<QLMMidSide<double>> mEncoder;
    std::array<std::optional<Strip>, 2> mStrips;
    QLMEasingFloat<double> mFlipEaser;
    std::optional<QLMWidth> mWidth;
    std::optional<QLMMonoBelow> mMonoBelow;
    std::optional<QLMFadeInFadeOut<double>> mOutputFade;
    bool mOutputMS = false; ///< the output mode in force
    QLMEasingFloat<double> mMonoEaser;
    std::optional<QLMGoniometerFeed> mScope;
    QLMAudioBuffer<float> mScopeWork;
};

} // namespace qlm::ux40
