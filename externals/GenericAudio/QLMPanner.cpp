/*
 * Smooths the pan position and passes each block's ramp, or its resting value, to the gain stage.
 */
#include "externals/GenericAudio/QLMPanner.h"

namespace qlm {
namespace {

constexpr double kMoveMs = 150;

} // namespace

template <typename T>
QLMPanner<T>::QLMPanner(uint32_t maxFrames, double sampleRate)
    : mPosition(maxFrames, sampleRate, kMoveMs), mGains(maxFrames) {
    mPosition.setLimits(-1, 1);
}

template <typename T>
void QLMPanner<T>::process(QLMAudioBuffer<T>& block, uint32_t frames) {
    if (frames == 0)
        return;
    // The ramp moves first, because operand gives the positions of the latest step.
    mPosition.vRamp(frames);
    mGains.apply(block, frames, mPosition.operand());
}

template class QLMPanner<double>;

} // namespace qlm
