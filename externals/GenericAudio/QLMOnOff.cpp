/*
 * Blends the processed block with the delayed input, or replaces it by that input once the gain
 * rests at 0. The owner calls feedDry before every process, whatever the state, since the dry path
 * reads this block from the delay. Some time after switching off, the state becomes kDryOnly,
 * where the gain is no longer moved; setOn leads out of it through one kWaking block.
 */
#include "externals/GenericAudio/QLMOnOff.h"

#include "platform/system/Assert.h"
#include "platform/system/Clock.h"

namespace qlm {
namespace {

constexpr double kFadeMs = 50;
constexpr double kSecondsUntilDryOnly = 5;

} // namespace

// The delay holds a block on top of the longest latency, so that the oldest frame of a full block
// can still be read.
template <typename T>
QLMOnOff<T>::QLMOnOff(uint32_t numCh, uint32_t maxFrames, uint32_t maxLatency, double sampleRate)
    : mNumCh(numCh), mDryDelay(numCh, maxLatency + maxFrames, true), mGain(maxFrames, sampleRate, kFadeMs) {}

template <typename T>
void QLMOnOff<T>::setOn(T value) {
    mGain.setDestWithMinPerc(value);
    mLastSwitch = sys::absoluteSeconds();
    if (mState == State::kDryOnly)
        mState = State::kWaking;
}

template <typename T>
void QLMOnOff<T>::process(QLMAudioBuffer<T>& audio, uint32_t frames, uint32_t latency) {
    QLM_ASSERT_AS(audio.numChannels() == mNumCh, "audio->mNumCh == mNumCh");
    if (mState != State::kActive) {
        passDry(audio, frames, latency);
        // The gain has not moved during this dry block, so a fade-in starts with the next one.
        if (mState == State::kWaking)
            mState = State::kActive;
        return;
    }

    const auto gain = mGain.vRamp(frames);
    if (mGain.isRamping()) {
        for (uint32_t ch = 0; ch < mNumCh; ++ch) {
            const auto wet = audio.channel(ch, frames);
            vec::mix(wet, mDryDelay.delayed(ch, frames, latency), wet, gain);
        }
    } else if (mGain.current() == 0) {
        passDry(audio, frames, latency);
        if (sys::absoluteSeconds() - mLastSwitch > kSecondsUntilDryOnly)
            mState = State::kDryOnly;
    }
}

template <typename T>
void QLMOnOff<T>::passDry(QLMAudioBuffer<T>& audio, uint32_t frames, uint32_t latency) const {
    for (uint32_t ch = 0; ch < mNumCh; ++ch)
        vec::copy(audio.channel(ch, frames), mDryDelay.delayed(ch, frames, latency));
}

template class QLMOnOff<float>;

} // namespace qlm
