/*
 * Filters a block with a design whose frequency, gain, Q and order all glide, the order through
 * fractional values too. setFromSpecs only gives the ramps new destinations; process then
 * redesigns at intervals until all four ramps have come to rest, and after that runs fixed
 * coefficients. Two cascades run side by side, mA for the even order and mB for the odd one next
 * to it, and mMix is the weight of mA in the output. Changing an order clears that cascade's
 * memory, which goes unheard because it falls where its weight is 0, as long as the order moves
 * gradually.
 */
#include "externals/GenericAudio/QLMBiquadS.h"

#include "platform/system/Assert.h"
#include "platform/system/Numbers.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

constexpr double kGlideMs = 500;
constexpr double kOrderGlideMs = 1000;
constexpr double kLogFreqRange = 9.903487552536127; // ln 20000
constexpr double kGainRangeDb = 18;
constexpr double kQRange = 18;
constexpr double kOrderRange = 16;

} // namespace

template <typename T>
QLMBiquadS<T>::QLMBiquadS(uint32_t maxStages, uint32_t maxCh, uint32_t maxFrames, double sampleRate)
    : mMaxStages(maxStages), mSampleRate(sampleRate),
      mLogFreqRamp(maxFrames, sampleRate, kGlideMs, kLogFreqRange),
      mGainRamp(maxFrames, sampleRate, kGlideMs, kGainRangeDb),
      mQRamp(maxFrames, sampleRate, kGlideMs, kQRange),
      mOrderRamp(maxFrames, sampleRate, kOrderGlideMs, kOrderRange), mMixBuffer(maxFrames) {
    QLM_ASSERT(maxStages < 64);
    QLM_ASSERT(maxCh < 64);
    QLM_ASSERT(maxStages > 0);

    // The ramp runs on the logarithm of the frequency, and this function turns its output back
    // into the hertz that the designs take.
    mLogFreqRamp.addRampFunction(QLMRampFunction::kExponential);
    mA.sections.resize(maxStages);
    mA.states.resize(maxCh * vec::biquadStateSize(maxStages));
    // Copied after the sizes are set, so both cascades have room for maxStages sections and for
    // the state of maxCh channels.
    mB = mA;
    mOutputOfB = QLMAudioBuffer<T>(maxCh, maxFrames);
    mLanes.resize(2 * maxCh);
}

template <typename T>
void QLMBiquadS<T>::setFromSpecs(double frequency, double gainDb, double q, double order,
                                 QLMBiquadSType type) {
    const Specs specs{frequency, gainDb, q, order, type};
    if (specs == mSpecs)
        return;
    mSpecs = specs;
    // Frequencies below 1 Hz count as 1, which keeps the logarithm at 0 or above. The type has no
    // ramp: the next redesign uses it at once.
    mLogFreqRamp.setDestWithMinPerc(std::log(std::max(frequency, 1.0)));
    mGainRamp.setDestWithMinPerc(gainDb);
    mQRamp.setDestWithMinPerc(q);
    mOrderRamp.setDestWithMinPerc(order);
    mSpecsMoving = true;
}

template <typename T>
void QLMBiquadS<T>::process(QLMAudioBuffer<T>& block, uint32_t frames) {
    QLM_ASSERT(block.numChannels() <= mOutputOfB.numChannels() && frames <= mOutputOfB.numFrames());
    // An empty block must not go to processMoving, where the interval is clamped between 1 and the
    // number of frames.
    if (mSpecsMoving && frames > 0)
        processMoving(block, frames);
    else
        processSteady(block, frames);
}

template <typename T>
void QLMBiquadS<T>::process(std::span<T> samples) {
    mMono.setChannel(0, samples.data());
    process(mMono, static_cast<uint32_t>(samples.size()));
}

template <typename T>
void QLMBiquadS<T>::clear() {
    std::ranges::fill(mA.states, 0.0);
    std::ranges::fill(mB.states, 0.0);
}

template <typename T>
void QLMBiquadS<T>::processSteady(QLMAudioBuffer<T>& block, uint32_t frames) {
    if (passesUnchanged()) {
        keepPastOf(block, frames);
        return;
    }
    filter(block, 0, frames);
    // mA filters in place, so at a weight of 1 the block already holds the result. At any other
    // weight, 0 included, the output of mB has to be mixed in.
    if (mMix != 1)
        mixCascades(block, frames, mMix);
}

template <typename T>
void QLMBiquadS<T>::processMoving(QLMAudioBuffer<T>& block, uint32_t frames) {
    // Each ramp is advanced once for the whole block, and the loop then picks values out of the
    // results.
    const auto frequency = mLogFreqRamp.vRamp(frames);
    const auto gainDb = mGainRamp.vRamp(frames);
    const auto q = mQRamp.vRamp(frames);
    const auto order = mOrderRamp.vRamp(frames);

    const uint32_t interval = std::clamp(mCoefInterval, 1u, frames);
    // The values at the start of a stretch hold for all of it. With 100 frames and an interval of
    // 32, designs are made at frames 0, 32, 64 and 96, and the last one holds for 4 frames.
    for (uint32_t i = 0; i < frames; i += interval) {
        const uint32_t held = std::min(interval, frames - i);
        calcAllCoefForSpecs(frequency[i], gainDb[i], q[i], order[i]);
        // The weight can differ from stretch to stretch, so it is noted per frame and the cascades
        // are mixed once, after the loop.
        std::fill_n(&mMixBuffer[i], held, mMix);
        filter(block, i, held);
    }
    mixCascades(block, frames, mMixBuffer);

    mSpecsMoving =
        mLogFreqRamp.isRamping() || mGainRamp.isRamping() || mQRamp.isRamping() || mOrderRamp.isRamping();
}

/// A peak or shelf of 0 dB has no effect, so it need not run.
template <typename T>
bool QLMBiquadS<T>::passesUnchanged() const {
    using enum QLMBiquadSType;
    // Low-pass and high-pass types are left out: there the gain is a resonance, and at 0 dB they
    // still filter.
    const auto isLevel = [](const Specs& specs) {
        return (specs.type == kPeak || specs.type == kLowShelf || specs.type == kHighShelf) &&
               specs.gainDb == 0;
    };
    return isLevel(mA.specs) && isLevel(mB.specs);
}

/// What cascades that pass the signal unchanged remember: its last two samples, at every section.
template <typename T>
void QLMBiquadS<T>::keepPastOf(const QLMAudioBuffer<T>& block, uint32_t frames) {
    // This lets filtering resume when the gain leaves 0 dB as if the sections had been running all
    // along.
    for (biquadStruct* cascade : {&mA, &mB}) {
        for (uint32_t ch = 0; ch < block.numChannels(); ++ch) {
            double* state = &cascade->states[ch * vec::biquadStateSize(mMaxStages)];
            const double newer = frames > 0 ? double(block.data(ch)[frames - 1]) : state[0];
            // A block of one frame gives only the newer sample, and the one that was newer before
            // becomes the older. An empty block keeps both as they were.
            const double older = frames > 1   ? double(block.data(ch)[frames - 2])
                                 : frames > 0 ? state[0]
                                              : state[1];
            const bool gone = std::abs(newer) + std::abs(older) < vec::kBiquadNegligible;
            // A cascade has one more pair of remembered samples than it has sections, since the
            // output of each section is the input of the next: one section has two pairs.
            for (uint32_t s = 0; s <= cascade->numSections; ++s) {
                state[2 * s] = gone ? 0 : newer;
                state[2 * s + 1] = gone ? 0 : older;
            }
        }
    }
}

/// Runs mB into mOutputOfB and mA in place. The one with no weight runs too, in a lane that would
/// otherwise idle, and so is settled whenever the order moves towards it.
template <typename T>
void QLMBiquadS<T>::filter(QLMAudioBuffer<T>& block, uint32_t offset, uint32_t frames) {
    // mB is given its lane first, because mA writes over the samples that both read.
    auto end = mLanes.begin();
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch) {
        T* samples = block.data(ch) + offset;
        const size_t state = ch * vec::biquadStateSize(mMaxStages);
        *end++ = {mB.sections.data(), &mB.states[state], samples, mOutputOfB.data(ch) + offset};
        *end++ = {mA.sections.data(), &mA.states[state], samples, samples};
    }
    // The cascade with fewer sections runs on through unity ones, which calcCoefForSpecs keeps
    // beyond its numSections.
    vec::filterBiquads(std::span(mLanes.begin(), end), std::max(mA.numSections, mB.numSections), frames);
}

template <typename T>
void QLMBiquadS<T>::mixCascades(QLMAudioBuffer<T>& block, uint32_t frames, const vec::Operand<T>& weightOfA) {
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch)
        vec::mix(block.channel(ch, frames), mOutputOfB.channel(ch, frames), block.channel(ch, frames),
                 weightOfA);
}

template <typename T>
void QLMBiquadS<T>::calcAllCoefForSpecs(double frequency, double gainDb, double q, double order) {
    // An order that is not a number counts as 0, as one below 0 does.
    const uint32_t below = std::min(sys::truncated<uint32_t>(order), 2 * mMaxStages - 1);
    // Past the top order the fraction stays at 1. With 4 stages an order of 12 gives below = 7 and
    // a full weight for order 8.
    const double fraction = std::fmin(std::fmax(order - below, 0.0), 1.0);
    const bool belowIsEven = below % 2 == 0;

    // Whole orders keep to the cascade of their parity. As the order rises from 3.9 to 4.1, mA
    // stays at order 4 while mB goes from 3 to 5, near the point where mB has no weight.
    calcCoefForSpecs(belowIsEven ? mA : mB, {frequency, gainDb, q, static_cast<double>(below), mSpecs.type});
    calcCoefForSpecs(belowIsEven ? mB : mA, {frequency, gainDb, q, below + 1.0, mSpecs.type});
    // Order 3.25 puts 4 in mA and 3 in mB with a mix of 0.25; order 4.25 puts 4 in mA and 5 in mB
    // with a mix of 0.75.
    mMix = belowIsEven ? 1 - fraction : fraction;
}

template <typename T>
void QLMBiquadS<T>::calcCoefForSpecs(biquadStruct& cascade, const Specs& specs) const {
    if (specs == cascade.specs)
        return;

    // What the sections remember belongs to the old order. The past inputs go with it: without the outputs
    // that balance them, they would set a deep high-pass ringing at many times the signal's level.
    if (specs.order != cascade.specs.order)
        std::ranges::fill(cascade.states, 0.0);
    cascade.specs = specs;
    // This must come before numSections changes: only the sections in use so far can differ from
    // unity, and the new design may need fewer.
    std::fill_n(cascade.sections.begin(), cascade.numSections, biquad::Section{});
    // Order 0 writes no section, so one unity section runs, and orders between 0 and 1 blend the
    // unfiltered signal with a first-order filter.
    cascade.numSections = std::max(design(cascade.sections, specs), 1u);
}

/// Returns how many sections it wrote.
template <typename T>
uint32_t QLMBiquadS<T>::design(std::span<biquad::Section> sections, const Specs& specs) const {
    using enum QLMBiquadSType;
    // The conversion loses nothing, as calcAllCoefForSpecs hands over whole orders only.
    const auto order = static_cast<uint32_t>(specs.order);
    switch (specs.type) {
    case kLowPass:
    case kHighPass:
        biquad::butterworth(sections, specs.type == kLowPass ? biquad::Pass::kLow : biquad::Pass::kHigh,
                            order, specs.frequency, specs.gainDb, mSampleRate);
        return biquad::sectionsFor(order);
    case kPeak:
        sections[0] = biquad::peak(specs.frequency, specs.gainDb, specs.q, mSampleRate);
        return 1;
    // For the shelves q is the slope.
    case kLowShelf:
        sections[0] = biquad::lowShelf(specs.frequency, specs.gainDb, specs.q, mSampleRate);
        return 1;
    case kHighShelf:
        sections[0] = biquad::highShelf(specs.frequency, specs.gainDb, specs.q, mSampleRate);
        return 1;
    case kLowPassQ:
        sections[0] = biquad::lowPass(specs.frequency, specs.q, mSampleRate);
        return 1;
    }
    return 0;
}

// Only the double version is built here, so a float one would not link.
template class QLMBiquadS<double>;

} // namespace qlm
