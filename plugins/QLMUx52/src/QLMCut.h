#pragma once

#include "externals/GenericAudio/QLMBiquadS.h"
#include "externals/GenericAudio/QLMFadeInFadeOut.h"
#include "externals/GenericAudio/QLMParameterRecords.h"
#include "plugins/QLMUx52/src/QLMCutShape.h"

namespace qlm::ux52 {

/// One cut: a resonance peak and a Butterworth cascade of 6 to 48 dB per octave, crossfaded in over 150 ms
/// when it leaves its end stop. While listening it passes the band that it would remove instead.
class QLMCut {
public:
    QLMCut(const QLMCutShape& shape, uint32_t maxFrames, double sampleRate, uint32_t numCh);

    /// Follows the parameters and advances the listen fade; once a block, before the rest.
    void update(const QLMParameterRecords& params, uint32_t frames);

    [[nodiscard]] bool isOff() const { return mOnOff.restsAt(0); }
    [[nodiscard]] bool isListening() const { return mListening; }

    /// Crossfades `block` to the filtered signal: from silence while listening, otherwise from itself.
    /// With `fadeFiltered`, the listen fade is applied to the filtered signal first.
    void process(QLMAudioBuffer<double>& block, uint32_t frames, bool fadeFiltered = false);
    /// The dip round a listen switch.
    void applyFade(QLMAudioBuffer<double>& block, uint32_t frames) const {
        mListenFade.process(block, frames);
    }

private:
    void design(const QLMParameterRecords& params);

    QLMCutShape mShape;
    QLMBiquadS<double> mResonance;
    QLMBiquadS<double> mCascade;
    QLMEasingFloat<double> mOnOff;
    QLMFadeInFadeOut<double> mListenFade;
    bool mListening = false;
    QLMAudioBuffer<double> mFiltered;
};

} // namespace qlm::ux52
