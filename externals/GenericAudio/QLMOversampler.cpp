/*
 * Wraps a DSP between two sample-rate converters, so that it works on blocks at a multiple of the
 * host's rate. The owner checks isUsable after construction, before the first process.
 */
#include "externals/GenericAudio/QLMOversampler.h"

#include <cmath>

namespace qlm {

QLMOversampler::QLMOversampler(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut)
    : mHQFactor(sampleRate <= 48000 ? 4 : 2), mHQInput(numChIn, mHQFactor * maxFrames),
      mHQOutput(numChOut, mHQFactor * maxFrames) {
    constexpr auto kQuality = QLMSRCQuality::kRealTime;
    constexpr auto kType = QLMSRCFilterType::kLinearPhase;
    // The converters count in whole hertz, and the ratio has to stay exact at a pulled rate such as 47952.05.
    const double low = std::floor(sampleRate);
    // A rate of 47952.05 gives 47952 and 191808, exactly 1 to 4.
    const double high = mHQFactor * low;
    mIsUsable = mUpSRC.setup(low, maxFrames, high, {}, numChIn, kQuality, kType) == 0 &&
                mDownSRC.setup(high, mHQFactor * maxFrames, low, {}, numChOut, kQuality, kType) == 0;
}

void QLMOversampler::process(QLMAbstractDSP& dsp, const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out,
                             uint32_t frames, const AudioTimeStamp* timeStamp) {
    // The up-converter sets this count, and the DSP and the down-converter both go by it.
    uint32_t hqFrames = 0;
    mUpSRC.processSrc(in, frames, mHQInput, hqFrames);
    dsp.process(mHQInput, mHQOutput, hqFrames, timeStamp);
    mDownSRC.processSrc(mHQOutput, hqFrames, out, frames);
}

// Clears the converters only; the DSP's own state is left to its owner.
void QLMOversampler::reset() {
    mUpSRC.reset();
    mDownSRC.reset();
}

} // namespace qlm
