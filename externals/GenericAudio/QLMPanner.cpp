#include "externals/GenericAudio/QLMPanner.h"

#include <numbers>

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
void QLMPanner<T>::setPosition(double position) {
    mPosition.setDestWithMinPerc(position);
    mGainsValid = false;
}

template <typename T>
void QLMPanner<T>::setLaw(const QLMPanLaw& law) {
    mLaw = law;
    mGainsValid = false;
}

template <typename T>
void QLMPanner<T>::process(QLMAudioBuffer<T>& block, uint32_t frames) {
    if (frames == 0)
        return;
    const auto positions = mPosition.vRamp(frames);
    for (uint32_t ch = 0; ch < 2; ++ch) {
        const T side = ch == 0 ? -1 : 1;
        const auto samples = block.channel(ch, frames);
        if (mPosition.isRamping()) {
            const auto gains = std::span(mGains).first(frames);
            computeGains(gains, positions, side);
            vec::multiply(samples, samples, gains);
        } else {
            if (!mGainsValid)
                computeGains({&mRestingGains[ch], 1}, positions.first(1), side);
            vec::multiply(samples, samples, mRestingGains[ch]);
        }
    }
    mGainsValid = !mPosition.isRamping();
}

template <typename T>
void QLMPanner<T>::computeGains(std::span<T> gains, std::span<const T> positions, T side) const {
    // How near the source is to this channel: 0 at the other side, 1 in the centre, 2 at this side.
    vec::multiplyAdd(gains, positions, side, 1);
    if (mLaw.balance) {
        vec::clip(gains, gains, 0, 1);
        vec::multiply(gains, gains, gains);
        return;
    }
    vec::multiply(gains, gains, std::numbers::pi / 4);
    vec::sin(gains, gains);
    vec::pow(gains, gains, mLaw.exponent);
    vec::multiply(gains, gains, mLaw.makeUpGain);
}

template class QLMPanner<double>;

} // namespace qlm
