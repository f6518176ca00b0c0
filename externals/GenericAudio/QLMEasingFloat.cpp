/*
 * Turns changes of a value into smooth per-sample runs. The setters plan a cubic in setDest();
 * vRamp() then walks it block by block, applies limits and chained functions, and leaves the
 * result in mBuffer for operand() and the audio helpers. A chained ramp reads its partner's last
 * block, so the partner must already have been advanced by the same frames.
 */
#include "externals/GenericAudio/QLMEasingFloat.h"

#include "externals/GenericAudio/QLMDecibels.h"
#include "platform/system/Assert.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

constexpr double kMsPerSecond = 1000;

} // namespace

template <typename T>
QLMEasingFloat<T>::QLMEasingFloat(uint32_t maxFrames, double sampleRate)
    : mSampleRate(sampleRate), mBuffer(std::max(maxFrames, 1u)) {
    setRampTime(kDefaultRampTimeMs);
}

template <typename T>
QLMEasingFloat<T>::QLMEasingFloat(uint32_t maxFrames, double sampleRate, double rampTimeMs, double range)
    : QLMEasingFloat(maxFrames, sampleRate) {
    setRampTime(rampTimeMs, range);
    mSnapNext = true;
}

template <typename T>
void QLMEasingFloat<T>::setRampTime(double milliseconds, double range) {
    mRange = range;
    // 100 ms at 44100 Hz is 4410 samples, so a range of 1 moves by 1/4410 per sample. The floor of
    // one sample period keeps a time of 0 from dividing by zero.
    mMaxStep = range * kMsPerSecond / (std::max(milliseconds, kMsPerSecond / mSampleRate) * mSampleRate);
}

template <typename T>
void QLMEasingFloat<T>::addRampFunction(QLMRampFunction function, const QLMEasingFloat* partner) {
    QLM_ASSERT(mNumFuncs < kMaxFuncs);
    mFuncType[mNumFuncs] = function;
    mFunc[mNumFuncs++] = partner;
}

template <typename T>
void QLMEasingFloat<T>::setDestWithMinPerc(double dest, double minPerc) {
    // The quotient is the ramp time in samples: 4410 at a `minPerc` of 0.25 gives at least 1102.
    setDest(dest, std::trunc(std::max(mRange / mMaxStep * minPerc, 1.0)));
}

template <typename T>
void QLMEasingFloat<T>::setDestWithMin(double dest, uint32_t minSamples) {
    setDest(dest, minSamples + 1.0);
}

template <typename T>
void QLMEasingFloat<T>::jumpTo(double value) {
    // Equal mPrev and mCur mean no slope, so the next move leaves level.
    mPrev = mCur = mDest = value;
    mRamping = mSnapNext = false;
}

template <typename T>
void QLMEasingFloat<T>::setDest(double dest, double minLength) {
    const double distance = dest - mCur;
    // Distance is measured from where the path stands, not from the old destination. Repeating a
    // destination in flight therefore plans a new move and sets the flag again.
    mDestChanged = mDestChanged || distance != 0;
    if (mSnapNext)
        return jumpTo(dest);

    mDest = dest;
    mRamping = distance != 0;
    if (!mRamping)
        return;

    // With a step of 1/4410, a change of 0.1 would take 441 samples, but a minimum of 1102 wins.
    mRampLength = std::max(std::round(std::abs(distance) / mMaxStep), minLength);
    mRampPos = 0;
    // y(0) = mCur, y'(0) = slope, y(1) = dest, y'(1) = 0
    const double slope = (mCur - mPrev) * mRampLength;
    // From rest, a move from 0 to 1 gets -2, 3, 0, 0 and passes 0.5 half way.
    mCoef = {slope - 2 * distance, 3 * distance - 2 * slope, slope, mCur};
}

template <typename T>
std::span<const T> QLMEasingFloat<T>::vRamp(uint32_t frames) {
    QLM_ASSERT(frames <= mBuffer.size());
    mFrames = frames;
    if (frames == 0)
        return {};

    const std::span<T> out(mBuffer.data(), frames);
    mRamping = mRamping && mRampPos < mRampLength;
    // A resting ramp must still be worked out per sample while a partner moves, since their
    // product or quotient does.
    mMoves = mRamping || aPartnerMoves();
    if (!mRamping)
        mPrev = mCur;

    if (mMoves) {
        if (mRamping)
            followPath(out);
        else
            std::ranges::fill(out, static_cast<T>(mCur));
        applyRampFunction(out);
        // After a moving block nothing beyond the first entry is known to equal it, so the next
        // rest writes the buffer again.
        mFlatFrames = 1;
    } else {
        fillWithRestingValue();
    }
    return out;
}

template <typename T>
void QLMEasingFloat<T>::followPath(std::span<T> out) {
    const auto frames = static_cast<double>(out.size());
    const auto moving = static_cast<int32_t>(std::min(frames, mRampLength - mRampPos));
    // The value at mRampPos has already been given out, so the first new sample lies one further
    // on.
    const auto start = static_cast<T>((mRampPos + 1) / mRampLength);
    const auto step = static_cast<T>(1 / mRampLength);
    const auto a0 = static_cast<T>(mCoef[0]), a1 = static_cast<T>(mCoef[1]);
    const auto a2 = static_cast<T>(mCoef[2]), a3 = static_cast<T>(mCoef[3]);
    for (int32_t i = 0; i < moving; ++i) {
        const T t = start + static_cast<T>(i) * step;
        out[i] = ((a0 * t + a1) * t + a2) * t + a3;
    }

    mRampPos += moving;
    const bool arrived = mRampPos >= mRampLength;
    // The last step is set to the destination itself, free of rounding, and the rest of the block
    // holds it. With 10 samples left in a block of 64, entries 9 to 63 are filled. `moving` is at
    // least 1, as vRamp() comes here only with frames to fill and a move unfinished.
    if (arrived)
        std::ranges::fill(out.subspan(moving - 1), static_cast<T>(mDest));
    // Taken before limits and functions alter `out`, so that the next plan continues the bare
    // path. For a block of one sample the previous value is the old mCur, so mPrev must be set
    // first.
    mPrev = out.size() > 1 ? out[out.size() - 2] : mCur;
    mCur = arrived ? mDest : out.back();
}

template <typename T>
void QLMEasingFloat<T>::fillWithRestingValue() {
    T value = static_cast<T>(mCur);
    // One value is enough here: no partner moves, so each operand is a constant.
    applyRampFunction({&value, 1});
    if (value != mBuffer[0] || mFrames > mFlatFrames) {
        std::fill_n(mBuffer.begin(), mFrames, value);
        mFlatFrames = mFrames;
    }
}

template <typename T>
void QLMEasingFloat<T>::applyRampFunction(std::span<T> out) const {
    // Limits come before the chained functions, so a ramp that turns decibels into gain is limited
    // in decibels.
    if (mLimits)
        vec::clip(out, out, mLimits->low, mLimits->high);

    for (size_t i = 0; i < mNumFuncs; ++i) {
        using enum QLMRampFunction;
        if (mFuncType[i] == kMultiply || mFuncType[i] == kDivide || mFuncType[i] == kPower)
            QLM_ASSERT(mFunc[i] != NULL);

        switch (mFuncType[i]) {
        case kMultiply:
            vec::multiply(out, out, mFunc[i]->operand());
            break;
        case kDivide:
            vec::divide(out, out, mFunc[i]->operand());
            break;
        case kPower:
            vec::pow(out, out, mFunc[i]->operand());
            break;
        case kDecibelsToGain:
            // 20 dB becomes ln 10 here, and the exponential below makes it a gain of 10.
            vec::multiply(out, out, static_cast<T>(kNepersPerDecibel));
            [[fallthrough]];
        case kExponential:
            vec::exp(out, out);
            break;
        }
    }
}

template <typename T>
bool QLMEasingFloat<T>::aPartnerMoves() const {
    return std::any_of(mFunc.begin(), mFunc.begin() + mNumFuncs,
                       [](const QLMEasingFloat* partner) { return partner && partner->mMoves; });
}

template <typename T>
vec::Operand<T> QLMEasingFloat<T>::operand() const {
    return mMoves ? vec::Operand<T>(values()) : vec::Operand<T>(mBuffer[0]);
}

template <typename T>
void QLMEasingFloat<T>::vRampMult(QLMAudioBuffer<T>& audio, uint32_t frames) {
    vRamp(frames);
    audio.multiply(operand(), frames);
}

template <typename T>
void QLMEasingFloat<T>::vRampCrossfade(const QLMAudioBuffer<T>& a, const QLMAudioBuffer<T>& b,
                                       QLMAudioBuffer<T>& out, uint32_t frames) {
    vRamp(frames);
    for (uint32_t ch = 0; ch < a.numChannels(); ++ch)
        vec::mix(out.channel(ch, frames), b.channel(ch, frames), a.channel(ch, frames), operand());
}

template class QLMEasingFloat<float>;
template class QLMEasingFloat<double>;

} // namespace qlm
