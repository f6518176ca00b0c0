#pragma once

#include "externals/GenericAudio/QLMAudioBuffer.h"

namespace qlm::ndither {

/// Finds where the dither may fall silent: from the block that completes half a second of digital silence up
/// to the first sample of sound.
class QLMAutoBlanker {
public:
    explicit QLMAutoBlanker(double sampleRate) : mSampleRate(sampleRate) {}

    /// Takes every block of input, and returns how many of its first frames are to be blank.
    [[nodiscard]] uint32_t blankingAnalysis(const QLMAudioBuffer<double>& block, uint32_t frames);
    /// Whether that was all of the last block.
    [[nodiscard]] bool isBlanked() const { return mBlanked; }

private:
    double mSampleRate;
    double mSilenceTime = 0; ///< seconds
    bool mBlanked = false;
};

} // namespace qlm::ndither
