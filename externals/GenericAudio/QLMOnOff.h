#pragma once

#include "externals/GenericAudio/QLMCircularBuffer.h"
#include "externals/GenericAudio/QLMEasingFloat.h"

namespace qlm {

/// The power switch: a 50 ms crossfade between the processed signal and the input, which is delayed by the
/// latency so that the two are in time. The first setting is taken at once.
template <typename T>
class QLMOnOff {
public:
    /// Throws std::bad_alloc if the delay cannot get its memory.
    QLMOnOff(uint32_t numCh, uint32_t maxFrames, uint32_t maxLatency, double sampleRate);

    /// 1 for on, 0 for off.
    void setOn(T value);
    /// Takes each block's input, before `process`. A mono input feeds every channel.
    void feedDry(const QLMAudioBuffer<T>& input, uint32_t frames) {
        mDryDelay.fillAndTap(input, frames, true);
    }
    /// Mixes the dry signal into the processed block.
    void process(QLMAudioBuffer<T>& audio, uint32_t frames, uint32_t latency);
    void clear() { mDryDelay.clear(); }

private:
    enum class State { kDryOnly, kWaking, kActive };

    void passDry(QLMAudioBuffer<T>& audio, uint32_t frames, uint32_t latency) const;

    uint32_t mNumCh;
    QLMCircularBuffer<T> mDryDelay;
    QLMEasingFloat<T> mGain;
    double mLastSwitch = 0; ///< seconds
    State mState = State::kActive;
};

} // namespace qlm
