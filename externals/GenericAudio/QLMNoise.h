#pragma once

#include "externals/GenericAudio/QLMAudioBuffer.h"
#include "platform/system/Random.h"

namespace qlm {

/// White noise with a triangular distribution, different in every channel. It peaks at peak * gain,
/// which is 0.001 (-60 dB) as constructed.
///
/// Each sample of a block sums two linear congruential generators of its own, so a whole block steps
/// at once. One generator is seeded afresh on every step, so that the noise never repeats.
template <typename T>
class QLMNoise {
public:
    explicit QLMNoise(uint32_t maxFrames = 0);

    void setPeak(double peak) { mScale = static_cast<T>(peak * kPerCount); }
    void setGain(T gain) { mGain = gain; }
    /// A disabled generator gives silence.
    void setDisabled(bool disabled) { mDisabled = disabled; }

    /// Writes noise into every channel, or adds it to what is there.
    void process(QLMAudioBuffer<T>& block, uint32_t frames, bool add);

private:
    /// Two signed 32-bit values sum to 2^32 at most.
    static constexpr double kPerCount = 0x1p-32;
    static constexpr double kDefaultPeak = 0.001;

    void generate(std::span<T> out);

    sys::Random mRandom;
    std::vector<uint32_t> mStates;
    std::vector<T> mWork;
    T mScale = static_cast<T>(kDefaultPeak * kPerCount);
    T mGain = 1;
    bool mDisabled = false;
    size_t mSeedSlot = 0;
};

} // namespace qlm
