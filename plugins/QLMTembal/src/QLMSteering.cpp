/*
 * Cuts a block into short stretches and gives each the position at its last frame, pan times
 * amount, with the time to glide there.
 */
#include "plugins/QLMTembal/src/QLMSteering.h"

#include <cmath>

namespace qlm::tembal {
namespace {

constexpr double kSubBlockSeconds = 0.005;
constexpr double kShortestSubBlock = 128;
constexpr double kMsPerSecond = 1000;

uint32_t subBlockFrames(double sampleRate) {
    // Rounds in octaves: at 48 kHz, 5 ms is 240 frames, whose log2 of 7.9 rounds to 8, giving 256.
    const double nearestPowerOfTwo = std::exp2(std::round(std::log2(kSubBlockSeconds * sampleRate)));
    return static_cast<uint32_t>(std::max(nearestPowerOfTwo, kShortestSubBlock));
}

bool moves(const Ramp& ramp) {
    return ramp.isRamping() || ramp.destChanged();
}

} // namespace

QLMSteering::QLMSteering(uint32_t maxFrames, double sampleRate, double maxAmount)
    : mSampleRate(sampleRate), mSubBlock(subBlockFrames(sampleRate)),
      mAmount(maxFrames, sampleRate, kRampMs) {
    mAmount.setLimits(-maxAmount, maxAmount);
}

bool QLMSteering::rests(const Ramp& pan) const {
    // While the amount rests at 0 a moving pan changes nothing, as the product stays 0.
    return !moves(mAmount) && (!moves(pan) || mAmount.current() == 0);
}

QLMSteering::SubBlock QLMSteering::subBlock(const Ramp& pan, uint32_t offset, uint32_t frames) const {
    const uint32_t last = offset + frames - 1;
    return {offset, frames, pan.values()[last] * mAmount.values()[last],
            (frames - 1) * kMsPerSecond / mSampleRate};
}

} // namespace qlm::tembal
