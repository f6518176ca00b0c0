#pragma once

#include "externals/GenericAudio/QLMAbstractDSP.h"
#include "externals/GenericAudio/QLMSRC.h"

namespace qlm {

/// Runs a DSP at four times the host's rate, or twice above 48 kHz, between a pair of linear-phase
/// converters.
class QLMOversampler {
public:
    QLMOversampler(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut);

    /// False at a rate that the converters refuse.
    [[nodiscard]] bool isUsable() const { return mIsUsable; }
    [[nodiscard]] uint32_t factor() const { return mHQFactor; }
    /// The whole path's latency in the host's samples, given the DSP's in its own.
    [[nodiscard]] uint32_t latencyAround(uint32_t dspLatency) const {
        return dspLatency / mHQFactor +
               static_cast<uint32_t>(mUpSRC.latencyInSamples() / mHQFactor + mDownSRC.latencyInSamples());
    }

    void process(QLMAbstractDSP& dsp, const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out,
                 uint32_t frames, const AudioTimeStamp* timeStamp);
    void reset();

private:
    uint32_t mHQFactor;
    bool mIsUsable = false;
    QLMSRC<float> mUpSRC;
    QLMSRC<float> mDownSRC;
    QLMAudioBuffer<float> mHQInput;
    QLMAudioBuffer<float> mHQOutput;
};

} // namespace qlm
