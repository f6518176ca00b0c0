/*
 * Times digital silence block by block and answers how many leading frames to blank: none, the
 * whole block, or those before the first sound after blanking. The time and the blanked flag carry
 * over, so blocks must come in order.
 */
#include "plugins/QLMNDither/src/QLMAutoBlanker.h"

#include <cmath>

namespace qlm::ndither {
namespace {

/// -192.66 dB, half a step of 32-bit audio.
constexpr double kSilenceThreshold = 2.3280912576650105e-10;
constexpr double kBlankingSeconds = 0.5;

bool isLoud(const QLMAudioBuffer<double>& block, uint32_t frames) {
    double peaks = 0;
    // Peaks are summed over the channels: two of 1.5e-10 pass the threshold together, though
    // neither does alone.
    for (uint32_t ch = 0; ch < block.numChannels() && peaks <= kSilenceThreshold; ++ch)
        peaks += vec::peak(block.channel(ch, frames));
    return peaks > kSilenceThreshold;
}

/// 0 for a block that is loud only by the sum of its channels.
uint32_t firstLoudFrame(const QLMAudioBuffer<double>& block, uint32_t frames) {
    for (uint32_t frame = 0; frame < frames; ++frame)
        for (uint32_t ch = 0; ch < block.numChannels(); ++ch)
            if (std::abs(block.data(ch)[frame]) > kSilenceThreshold)
                return frame;
    return 0;
}

} // namespace

uint32_t QLMAutoBlanker::blankingAnalysis(const QLMAudioBuffer<double>& block, uint32_t frames) {
    if (isLoud(block, frames)) {
        mSilenceTime = 0;
        return std::exchange(mBlanked, false) ? firstLoudFrame(block, frames) : 0;
    }
    // At 48 kHz, blocks of 512 frames reach half a second, 24000 frames, within the 47th, which is
    // then blanked whole.
    mSilenceTime += frames / mSampleRate;
    mBlanked = mSilenceTime >= kBlankingSeconds;
    return mBlanked ? frames : 0;
}

} // namespace qlm::ndither
