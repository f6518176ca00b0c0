/*
 * Converts the sample rate by sliding an FIR kernel over a history of input frames. `setup`
 * reduces the two rates to a ratio `up`/`down`, renders the kernel and sizes the buffers.
 * `processSrc` then appends each block to the history and takes one of three paths: whole-number
 * interpolation, whole-number decimation, or the general rational case. Each path consumes only
 * the input that no later output needs, so the signal runs on across blocks of any size.
 */
#include "externals/GenericAudio/QLMSRC.h"

#include "platform/system/Assert.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>

namespace qlm {
namespace {

constexpr uint64_t ceilDivide(uint64_t a, uint64_t b) {
    return (a + b - 1) / b;
}

} // namespace

template <typename T>
int QLMSRC<T>::setup(double inRate, std::optional<uint32_t> maxInFrames, double outRate,
                     std::optional<uint32_t> maxOutFrames, uint32_t numCh, QLMSRCQuality quality,
                     QLMSRCFilterType filterType) {
    const auto inRange = [](double rate) { return rate >= kMinRate && rate <= kMaxRate; };
    // The flag is cleared as it is tested, so a second call fails and also leaves the converter
    // unusable.
    if (std::exchange(mIsSetup, false) || !inRange(inRate) || !inRange(outRate) ||
        maxInFrames.has_value() == maxOutFrames.has_value())
        return 1;

    const auto inHertz = static_cast<uint32_t>(inRate);
    const auto outHertz = static_cast<uint32_t>(outRate);
    // Rates are cut to whole hertz first. From 44100 to 48000 the common divisor is 300, which
    // gives `up` 160 and `down` 147.
    const uint32_t common = std::gcd(inHertz, outHertz);
    mRatio = {.up = outHertz / common, .down = inHertz / common};
    mFilterType = filterType;
    deriveBlockLimits(maxInFrames, maxOutFrames);

    if (!isSameRate()) {
        try {
            mKernel = renderKernel(mRatio, std::min(inHertz, outHertz), quality, filterType);
            allocBuffers(numCh);
        } catch (const std::bad_alloc&) {
            return 1;
        }
    }
    mIsSetup = true;
    // `reset` returns early unless `mIsSetup` is already true, so the flag must come first.
    reset();
    return 0;
}

template <typename T>
void QLMSRC<T>::deriveBlockLimits(std::optional<uint32_t> maxInFrames, std::optional<uint32_t> maxOutFrames) {
    const double factor = mRatio.factor();
    const double extra = mRatio.isRational() ? std::ceil(factor) : 0;
    // With a factor of 2 and no extra, 512 frames become 1024 at the higher rate and 256 at the
    // lower. A rational ratio gets a margin, as its output count varies from block to block.
    const auto atOtherRate = [&](uint32_t frames, bool higher) {
        return static_cast<uint32_t>(higher ? frames * factor + extra : std::ceil((extra + frames) / factor));
    };
    const bool goesUp = mRatio.up > mRatio.down;
    mMaxInFrames = maxInFrames ? *maxInFrames : atOtherRate(*maxOutFrames, !goesUp);
    mMaxOutFrames = maxOutFrames ? *maxOutFrames : atOtherRate(*maxInFrames, goesUp);
}

template <typename T>
void QLMSRC<T>::allocBuffers(uint32_t numCh) {
    const size_t length = mKernel.size();
    mNumCh = numCh;
    mHistoryLength = mRatio.isRational() ? length / mRatio.up : ceilDivide(length, mRatio.up);

    mPhases.assign(mRatio.up, {});
    // Deals the taps out in turn: with `up` 3, phase 0 gets taps 0, 3, 6 and so on. Scaling by
    // `up` makes up for the level lost to the zeros that upsampling puts between inputs.
    for (size_t tap = 0; tap < length; ++tap)
        mPhases[tap % mRatio.up].push_back(mKernel[tap] * static_cast<T>(mRatio.up));
    mScratch.resize(mMaxInFrames);

    // Decimation also keeps what is left over when a block is no multiple of the factor.
    const auto leftOver = static_cast<uint32_t>(mRatio.factor());
    mHistory.emplace(numCh, mHistoryLength + mMaxInFrames + leftOver, false);
}

template <typename T>
void QLMSRC<T>::reset() {
    if (!mIsSetup || isSameRate())
        return;
    mHistory->clear();
    // The zeros stand in for the input before the start, so the first outputs have a full filter
    // length to read.
    mHistory->fillWithZeros(mHistoryLength);
    mInPos = mOutPos = 0;
}

template <typename T>
double QLMSRC<T>::latencyInSamples() const {
    if (!mIsSetup || isSameRate() || mFilterType == QLMSRCFilterType::kMinimumPhase)
        return 0;
    // Half the kernel's length is counted on the upsampled grid, where outputs lie `down` steps
    // apart: 97 taps with `down` 2 give 48 / 2 = 24 samples.
    return static_cast<double>(mKernel.size() - 1) / 2 / mRatio.down;
}

template <typename T>
int QLMSRC<T>::processSrc(const QLMAudioBuffer<T>& in, uint32_t inFrames, QLMAudioBuffer<T>& out,
                          uint32_t& outFrames) {
    outFrames = 0;
    if (!mIsSetup || inFrames > mMaxInFrames)
        return 1;
    if (isSameRate()) {
        out.fill(in, inFrames);
        outFrames = inFrames;
        return 0;
    }
    mHistory->fillAndTap(in, inFrames, false);
    outFrames = mRatio.isRational() ? resample(out) : mRatio.up > 1 ? interpolate(out) : decimate(out);
    return 0;
}

template <typename T>
uint32_t QLMSRC<T>::interpolate(QLMAudioBuffer<T>& out) {
    const uint32_t up = mRatio.up;
    const uint32_t frames = mHistory->fill() - mHistoryLength;
    const auto phaseOut = std::span(mScratch).first(frames);
    for (uint32_t ch = 0; ch < mNumCh; ++ch) {
        for (uint32_t phase = 0; phase < up; ++phase) {
            // The output `phase` steps after an input meets its first later input `up - phase`
            // steps into the kernel. With `up` 4, phase 1 starts one input later and uses
            // `mPhases[3]`.
            const auto& taps = mPhases[(up - phase) % up];
            vec::convolve(phaseOut, mHistory->held(ch).subspan(phase > 0 ? 1 : 0, frames + taps.size() - 1),
                          taps);
            T* interleaved = out.data(ch) + phase;
            for (size_t i = 0; i < frames; ++i)
                interleaved[i * up] = phaseOut[i];
        }
    }
    mHistory->consume(frames);
    return frames * up;
}

template <typename T>
uint32_t QLMSRC<T>::decimate(QLMAudioBuffer<T>& out) {
    const uint32_t down = mRatio.down;
    // The division drops a remainder that stays in the history: 5 new frames with `down` 2 give 2
    // outputs, and 1 frame waits for the next block.
    const uint32_t frames = (mHistory->fill() - mHistoryLength) / down;
    for (uint32_t ch = 0; ch < mNumCh && frames > 0; ++ch)
        vec::decimate(out.channel(ch, frames), mHistory->held(ch).subspan(down), mKernel, down);
    mHistory->consume(frames * down);
    return frames;
}

/// Output j lies at j * down, and input i at i * up, on the grid that the filter runs on.
template <typename T>
uint32_t QLMSRC<T>::resample(QLMAudioBuffer<T>& out) {
    const uint64_t up = mRatio.up;
    const uint64_t down = mRatio.down;
    const uint64_t sourceFramesAvail = mHistory->fill();

    uint32_t frames = 0;
    // An output is made only if its whole kernel span lies within the input held.
    for (; mOutPos * down + mKernel.size() <= (mInPos + sourceFramesAvail) * up; ++mOutPos, ++frames) {
        // Finds the first input at or after the start of the span, and how far into the kernel it
        // falls. With `up` 3 and `down` 2, output 1 starts at 2, so `first` is 1 and `phase` is 1.
        const uint64_t first = ceilDivide(mOutPos * down, up);
        const uint64_t phase = first * up - mOutPos * down;
        const uint64_t startAudio = first - mInPos;
        const uint64_t dotLength = (mKernel.size() - phase) / up;
        QLM_ASSERT(startAudio + dotLength <= sourceFramesAvail);
        for (uint32_t ch = 0; ch < mNumCh; ++ch)
            out.data(ch)[frames] =
                vec::dot(mHistory->held(ch).subspan(startAudio, dotLength), mPhases[phase]);
    }

    const uint64_t needed = ceilDivide(mOutPos * down, up);
    mHistory->consume(static_cast<uint32_t>(needed - mInPos));
    // Both indices drop by whole patterns and so stay small. With `up` 3, `down` 2 and `mOutPos`
    // 7, `needed` is 5, so `mInPos` becomes 5 - 4 = 1 and `mOutPos` 1.
    mInPos = needed - mOutPos / up * down; // The pattern repeats every `up` outputs.
    mOutPos %= up;
    return frames;
}

// The member templates are defined in this source file, so other sample types need their own line
// here.
template class QLMSRC<float>;

} // namespace qlm
