#pragma once

#include "externals/GenericAudio/QLMFadeInFadeOut.h"
#include "plugins/QLMVuro/src/QLMVuroLFO.h"

namespace qlm::vuro {

/// Applies the oscillator to the audio as "Vuro Type" says: to all of it, to frequency bands, or to mid and
/// side. Volume compensation lifts whatever pulses, by 3 dB at full depth.
///
/// The first block is silent and the sound then fades in over 50 ms, as it does after a change of type.
class QLMVuroModulator {
public:
    explicit QLMVuroModulator(const StageFormat& format);

    /// Uses up the oscillator's signals.
    void process(QLMAudioBuffer<float>& block, QLMVuroLFO& lfo, const QLMParameterRecords& parameters,
                 uint32_t frames);
    void reset() { mBandSplit.clear(); }

private:
    void followType(const QLMParameterRecords& parameters, uint32_t frames);
    vec::Operand<float> advanceVolComp(const vec::Operand<float>& depth,
                                       const QLMParameterRecords& parameters, uint32_t frames);
    /// False if the block has no such part.
    bool extractPart(const QLMAudioBuffer<float>& block, uint32_t frames);
    void applyType(QLMAudioBuffer<float>& block, const QLMAudioBuffer<float>& gains, uint32_t frames);

    VuroType mType = VuroType::kNormal;
    QLMFadeInFadeOut<float> mTypeFade;
    QLMBiquad<float> mBandSplit;
    QLMAudioBuffer<float> mPart; ///< the low band or the mid
    QLMEasingFloat<float> mVolCompEaser;
    QLMDerivedRamp<float> mVolCompGain;
};

} // namespace qlm::vuro
