/*
 * Turns a pan position into a gain for each channel and applies it to a stereo block. A resting
 * position uses two stored gains, while a moving one has its gains worked out per frame in mGains,
 * one channel after the other.
 */
#include "externals/GenericAudio/QLMPanGains.h"

#include <numbers>

namespace qlm {

template <typename T>
void QLMPanGains<T>::setLaw(const QLMPanLaw& law) {
    mLaw = law;
    mRestingPosition.reset();
}

template <typename T>
void QLMPanGains<T>::apply(QLMAudioBuffer<T>& block, uint32_t frames, const vec::Operand<T>& position) {
    // An empty mRestingPosition differs from every value, so a new law gets new gains even if the
    // position stays.
    if (position.isConstant() && mRestingPosition != position.constant()) {
        mRestingPosition = position.constant();
        for (uint32_t ch = 0; ch < 2; ++ch)
            computeGains({&mRestingGains[ch], 1}, position, ch);
    }

    for (uint32_t ch = 0; ch < 2; ++ch) {
        const auto samples = block.channel(ch, frames);
        if (position.isConstant()) {
            vec::multiply(samples, samples, mRestingGains[ch]);
        } else {
            const auto gains = std::span(mGains).first(frames);
            computeGains(gains, position, ch);
            vec::multiply(samples, samples, gains);
        }
    }
}

template <typename T>
void QLMPanGains<T>::computeGains(std::span<T> gains, const vec::Operand<T>& position, uint32_t ch) const {
    // How near the source is to this channel: 0 at the other side, 1 in the centre, 2 at this side.
    vec::multiplyAdd(gains, position, ch == 0 ? -1 : 1, 1);
    if (mLaw.balance) {
        // At position 0.5 the right channel's 1.5 is held to 1, and the left one's 0.5 becomes
        // 0.25 once squared.
        vec::clip(gains, gains, 0, 1);
        vec::multiply(gains, gains, gains);
        return;
    }
    // Maps 0 to 2 onto a quarter turn: with the default law the centre gives sin(pi/4), about
    // 0.707, and a gain near 1 after the make-up.
    vec::multiply(gains, gains, std::numbers::pi / 4);
    vec::sin(gains, gains);
    vec::pow(gains, gains, mLaw.exponent);
    vec::multiply(gains, gains, mLaw.makeUpGain);
}

template class QLMPanGains<double>;

} // namespace qlm
