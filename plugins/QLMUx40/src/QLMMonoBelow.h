#pragma once

#include "externals/GenericAudio/QLMBiquadS.h"
#include "externals/GenericAudio/QLMFadeInFadeOut.h"
#include "externals/GenericAudio/QLMParameterRecords.h"

namespace qlm::ux40 {

/// Takes the stereo out of the bass: a high-pass of up to first order on the side, and a low shelf on the mid
/// that makes up for the lost weight. While listening, the side keeps only what it would have lost.
class QLMMonoBelow {
public:
    QLMMonoBelow(uint32_t maxFrames, double sampleRate);

    void process(const QLMParameterRecords& params, QLMAudioBuffer<double>& block, uint32_t frames);
    void reset();

private:
    void update(const QLMParameterRecords& params);
    void design(const QLMParameterRecords& params);

    QLMBiquadS<double> mMidFilter;
    QLMBiquadS<double> mSideFilter;
    QLMAudioBuffer<double> mFiltered;
    QLMEasingFloat<double> mOnOff;
    QLMFadeInFadeOut<double> mListenFade;
    bool mListening = false;
};

} // namespace qlm::ux40
