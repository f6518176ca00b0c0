#include "externals/GenericAudio/QLMFR2FIR.h"

#include "externals/GenericAudio/QLMDecibels.h"
#include "platform/audio/Vector.h"

#include <algorithm>
#include <bit>

namespace qlm {

template <typename T>
QLMFR2FIR<T>::QLMFR2FIR(uint32_t length)
    : mLogMag(std::bit_ceil(length)), mRe(mLogMag.size()), mIm(mLogMag.size()), mMagnitude(mLogMag.size()),
      mDFT(std::bit_ceil(length)) {}

template <typename T>
void QLMFR2FIR<T>::setCurveDb(std::span<const T> curve) {
    constexpr T kLimitDb = 300;
    vec::clip(logMagnitude(), curve, -kLimitDb, kLimitDb);
    vec::multiply(logMagnitude(), logMagnitude(), kNepersPerDecibel);
}

template <typename T>
void QLMFR2FIR<T>::calc(std::span<T> taps) {
    // The mirror lies between the two middle entries.
    std::ranges::copy(logMagnitude(), mLogMag.rbegin());

    mDFT.setInverse(false);
    mDFT.process(mLogMag, {}, mRe, mIm);
    foldCepstrum();

    mDFT.setInverse(true);
    mDFT.process(mRe, mIm, mRe, mIm);
    exponentiate();

    mDFT.setInverse(false);
    mDFT.process(mRe, mIm, taps, {});
}

/// Adds the cepstrum's negative times to its positive ones, which makes the filter minimum phase.
template <typename T>
void QLMFR2FIR<T>::foldCepstrum() {
    const size_t half = length() / 2;
    for (size_t k = 1; k < half; ++k) {
        mRe[k] *= 2;
        mIm[k] -= mIm[length() - k];
    }
    mIm[half] = -mIm[half];
    std::fill(mRe.begin() + half, mRe.end(), T{0});
    std::fill(mIm.begin() + half + 1, mIm.end(), T{0});
}

/// From log magnitude and phase to the spectrum itself.
template <typename T>
void QLMFR2FIR<T>::exponentiate() {
    vec::exp(mMagnitude, mRe);
    vec::cos(mRe, mIm);
    vec::sin(mIm, mIm);
    vec::multiply(mRe, mRe, mMagnitude);
    vec::multiply(mIm, mIm, mMagnitude);
}

template class QLMFR2FIR<double>;

} // namespace qlm
