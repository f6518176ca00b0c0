#pragma once

#include "externals/GenericAudio/QLMBiquad.h"
#include "plugins/QLMVuro/src/QLMVuroPhasor.h"
#include "plugins/QLMVuro/src/QLMVuroWaveform.h"

namespace qlm::vuro {

/// The tremolo's oscillator. For n channels it makes 2n signals between 0 and 1: one for each channel, and
/// then each one's twin, half a cycle away. A low-pass at four times the rate, 80 Hz at least, takes the
/// click out of their edges.
class QLMVuroLFO {
public:
    explicit QLMVuroLFO(const StageFormat& format);

    /// `beat` is the host's at the start of the block, while it plays.
    void advance(const QLMParameterRecords& parameters, std::optional<double> beat, uint32_t frames);
    /// The cycle carries on from where it is.
    void reset() { mLFOFilters.clear(); }

    /// The signals of the last block, which the caller may overwrite.
    [[nodiscard]] QLMAudioBuffer<float>& signals() { return mLFO; }
    /// How far they should pull the gain down, from 0 to 1. It goes to 0 when the oscillator stands still.
    [[nodiscard]] vec::Operand<float> depth() const { return mDepthEaser.operand(); }

private:
    void alignToBeat(const QLMParameterRecords& parameters, uint32_t frames);
    void spreadPhases(const QLMParameterRecords& parameters, uint32_t frames);
    void shape(const QLMParameterRecords& parameters, uint32_t frames);
    void updateLpFilt();
    void advanceDepth(const QLMParameterRecords& parameters, uint32_t frames);

    StageFormat mFormat;
    QLMVuroPhasor mPhasor;
    QLMVuroWaveform mWaveform;
    QLMAudioBuffer<float> mLFO; ///< phases at first, then levels
    QLMBiquad<float> mLFOFilters;

    double mLeastSymmetry; ///< and as far from 1 at most
    QLMEasingFloat<float> mSymmetryEaser;
    QLMEasingFloat<float> mBiasEaser; ///< the exponent
    QLMEasingFloat<float> mWaveEaser;
    QLMEasingFloat<float> mStereoPhaseEaser;
    QLMEasingFloat<float> mPhaseOffsetEaser;
    QLMEasingFloat<float> mDepthEaser;
    QLMDerivedRamp<float> mBeatPhase;
    bool mRateWasZero = false;
};

} // namespace qlm::vuro
