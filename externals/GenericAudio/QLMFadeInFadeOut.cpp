/*
 * Takes a gain down to 0, reports that moment once and brings the gain back to 1; the owner calls
 * requestSwitch, then polls takeSwitch between calls to advance.
 */
#include "externals/GenericAudio/QLMFadeInFadeOut.h"

namespace qlm {

template <typename T>
QLMFadeInFadeOut<T>::QLMFadeInFadeOut(uint32_t maxFrames, double sampleRate, double fadeMs, Start start)
    : mFade(maxFrames, sampleRate, fadeMs) {
    // mFadingOut starts out true, so from a gain of 0 the first takeSwitch succeeds.
    if (start == Start::kFadingIn)
        mFade.jumpTo(0);
}

template <typename T>
void QLMFadeInFadeOut<T>::requestSwitch() {
    // A request made while another is pending merges with it.
    if (!std::exchange(mFadingOut, true))
        mFade.setDestWithMinPerc(0);
}

template <typename T>
bool QLMFadeInFadeOut<T>::takeSwitch() {
    if (!mFadingOut || mFade.current() != 0)
        return false;
    mFadingOut = false;
    mFade.setDestWithMinPerc(1);
    return true;
}

template <typename T>
void QLMFadeInFadeOut<T>::process(QLMAudioBuffer<T>& block, uint32_t frames) const {
    if (const auto gain = mFade.operand(); !gain.isConstant() || gain.constant() != 1)
        block.multiply(gain, frames);
}

template class QLMFadeInFadeOut<float>;
template class QLMFadeInFadeOut<double>;

} // namespace qlm
