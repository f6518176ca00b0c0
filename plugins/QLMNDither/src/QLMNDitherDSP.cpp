/*
 * Reduces audio to a chosen bit depth. Each block is copied into a double-precision work buffer,
 * blanked at its start if silence has lasted long enough, and rounded with noise from there on,
 * with or without noise shaping. Parameter changes are taken up before any sample is touched, so a
 * block has one set of settings throughout. init() must come before process(), since it creates
 * the noise source, blanker, filters and requantisers.
 */
#include "plugins/QLMNDither/src/QLMNDitherDSP.h"

#include "platform/system/Clock.h"
#include "plugins/QLMNDither/src/QLMShapingCurve.h"

#include <algorithm>
#include <cmath>

namespace qlm::ndither {
namespace {

/// By `BitDepth`.
constexpr std::array kBits{8, 12, 16, 20, 24};
/// The noise's peak in steps, by `DitherAmount`.
constexpr std::array kDitherGains{0.0, 0.6, 0.8, 1.0};

/// Of every setting of `NoiseShaping` and `BitDepth`, each once.
std::vector<double> everyShapingFactor() {
    std::vector<double> factors;
    for (size_t shaping = 0; shaping < kParameters[kNoiseShaping].labels().size(); ++shaping)
        for (size_t depth = 0; depth < kBits.size(); ++depth)
            factors.push_back(shapingFactor(NoiseShaping(shaping), BitDepth(depth)));
    // Only neighbouring repeats are dropped by unique(), hence the sort. The 25 combinations leave
    // four factors: 0, 0.5, 0.75 and 1.1.
    std::ranges::sort(factors);
    factors.erase(std::ranges::unique(factors).begin(), factors.end());
    return factors;
}

} // namespace

void QLMNDitherDSP::init(uint32_t maxFrames, double sampleRate, uint32_t numChIn, uint32_t numChOut,
                         uint32_t oversampling) {
    QLMAbstractDSP::init(maxFrames, sampleRate, numChIn, numChOut, oversampling);
    mDitherWork = Block(numChIn, maxFrames);
    mNoiseBuffer = Block(numChIn, maxFrames);
    mNoise.emplace(maxFrames);
    mBlanker.emplace(sampleRate);
    // The filters come before the requantisers, which take their length from them.
    mShapingFilter.emplace(sampleRate, everyShapingFactor());
    mRequantisers.clear();
    for (uint32_t ch = 0; ch < numChIn; ++ch)
        mRequantisers.emplace_back(maxFrames, mShapingFilter->length());
    // With room for every channel reserved here, process_decimation() can refill the list without
    // allocating.
    mShapedChannels.reserve(numChIn);
}

void QLMNDitherDSP::process(const QLMAudioBuffer<float>& in, QLMAudioBuffer<float>& out, uint32_t frames,
                            const AudioTimeStamp*) {
    followParameters();
    mDitherWork.fill(in, frames);
    // A block that is blank throughout skips the noise and the rounding, so process_decimation()
    // has at least one frame to work on.
    if (const uint32_t blank = process_blanking(mDitherWork, frames); blank < frames)
        process_decimation(mDitherWork, blank, frames);
    out.fill(mDitherWork, frames);
    mMeteringResult.mTimestamp = sys::monotonicTicks();
}

void QLMNDitherDSP::followParameters() {
    if (mParams.changed(kBitDepth)) {
        // Full scale runs from -1 to 1, a span of 2, so 16 bits give steps of 2 / 65536, which is
        // 2 to the power of -15.
        const double step = std::ldexp(1.0, 1 - kBits[mParams.choice(kBitDepth)]);
        mNoise->setPeak(step);
        for (QLMRequantiser& requantiser : mRequantisers)
            requantiser.setStep(step);
    }
    if (mParams.changed(kDitherAmount)) {
        const double gain = kDitherGains[mParams.choice(kDitherAmount)];
        mNoise->setGain(gain);
        mNoise->setDisabled(gain == 0);
    }
    // The depth counts here too, because the optimal shaping depends on it: going from 24 to 16
    // bits raises its factor from 0.5 to 0.75.
    if (mParams.changed({kBitDepth, kNoiseShaping})) {
        const auto& filter = mShapingFilter->filterFor(
            shapingFactor(mParams.choice<NoiseShaping>(kNoiseShaping), mParams.choice<BitDepth>(kBitDepth)));
        for (QLMRequantiser& requantiser : mRequantisers)
            requantiser.setFilter(filter);
    }
}

uint32_t QLMNDitherDSP::process_blanking(Block& block, uint32_t frames) {
    // The silence is timed with blanking off too, so that switching it on acts at once.
    const uint32_t silentFrames = mBlanker->blankingAnalysis(block, frames);
    const bool enabled = mParams.isOn(kAutoBlanking);
    // The meter shows only blocks blanked whole, not one where sound returns partway.
    mMeteringResult.setValue(kBlankedSlot, enabled && mBlanker->isBlanked() ? 1 : 0);
    if (!enabled || silentFrames == 0)
        return 0;

    block.clear(silentFrames);
    for (QLMRequantiser& requantiser : mRequantisers)
        requantiser.forgetLastError();
    return silentFrames;
}

void QLMNDitherDSP::process_decimation(Block& block, uint32_t from, uint32_t frames) {
    // Without dither the samples are rounded plainly, whatever the shaping setting says.
    const bool shaping = mParams.choice<NoiseShaping>(kNoiseShaping) != NoiseShaping::kNone &&
                         mParams.choice<DitherAmount>(kDitherAmount) != DitherAmount::kNone;
    // Noise is made only for the frames left and starts at index 0: with 100 of 512 frames
    // blanked, 412 are made, and the first goes with sample 100.
    mNoise->process(mNoiseBuffer, frames - from, false);
    std::vector<QLMRequantiser::Channel>& channels = mShapedChannels;
    channels.clear();
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch) {
        const auto samples = block.channel(ch, frames).subspan(from);
        const auto noise = mNoiseBuffer.channel(ch, frames - from);
        if (shaping)
            channels.push_back({mRequantisers[ch], samples, noise});
        else
            mRequantisers[ch].round(samples, noise);
    }
    // The list is empty when shaping is off, and shape() reads its first element unchecked.
    if (!channels.empty())
        QLMRequantiser::shape(channels);
}

} // namespace qlm::ndither
