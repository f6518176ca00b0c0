#include "externals/GenericAudio/QLMBiquadS.h"

#include "platform/system/Assert.h"
#include "platform/system/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qlm {

namespace {

constexpr double kGlideMs = 500;
constexpr double kOrderGlideMs = 1000;
constexpr double kLogFreqRange = 9.903487552536127; // ln 20000
constexpr double kGainRangeDb = 18;
constexpr double kQRange = 18;
constexpr double kOrderRange = 16;
/// Room for a pointer to each channel that the constructor allows.
constexpr uint32_t kMostChannels = 64;

/// How much input a resting cascade keeps: enough for a 12 dB cut at 80 Hz to forget, at 48 kHz.
constexpr uint32_t kIdleRoom = 16384;
/// Longer cascades always run, since finding how soon they forget would cost too much on the audio thread.
constexpr uint32_t kMostIdleSections = 8;
/// The share of what it held that a cascade may still remember when it is said to have forgotten: -180 dB.
constexpr double kForgotten = 1e-9;

/// The step of a cascade with no input, as a matrix over what it remembers (see vec::biquadStateSize), in the
/// order that the kernel reads it. Each step is worked out as the kernel does it.
class Forgetting {
public:
    explicit Forgetting(std::span<const biquad::Section> sections)
        : mSections(sections), mSize(sections.size() * 2 + 2) {
        for (size_t j = 0; j < mSize; ++j) {
            std::array<double, kMostSize> state{};
            state[j] = 1;
            step(state);
            for (size_t i = 0; i < mSize; ++i)
                mPower[i][j] = state[i];
        }
    }

    /// The shortest power of two up to `most` from which on every state is forgotten, or 0.
    ///
    /// A step's power is bounded by those of the powers of two in it, by their norms. So those below `length`
    /// bound, as `growth`, every shorter power, and then every power from `length` on is bounded too.
    uint32_t time(uint32_t most) {
        double growth = 1;
        for (uint32_t length = 1; length <= most; length *= 2) {
            const double norm = largestRowSum();
            if (norm * growth <= kForgotten)
                return length;
            growth *= std::max(norm, 1.0);
            square();
        }
        return 0;
    }

private:
    static constexpr size_t kMostSize = 2 * kMostIdleSections + 2;
    using Matrix = std::array<std::array<double, kMostSize>, kMostSize>;

    void step(std::array<double, kMostSize>& past) const {
        double x = 0;
        for (size_t s = 0; s < mSections.size(); ++s) {
            const biquad::Section& c = mSections[s];
            const double y = c.b0 * x + c.b1 * past[2 * s] + c.b2 * past[2 * s + 1] - c.a1 * past[2 * s + 2] -
                             c.a2 * past[2 * s + 3];
            past[2 * s + 1] = past[2 * s];
            past[2 * s] = x;
            x = y;
        }
        past[mSize - 1] = past[mSize - 2];
        past[mSize - 2] = x;
    }

    [[nodiscard]] double largestRowSum() const {
        double largest = 0;
        for (size_t i = 0; i < mSize; ++i) {
            double sum = 0;
            for (size_t j = 0; j < mSize; ++j)
                sum += std::abs(mPower[i][j]);
            largest = std::isnan(sum) ? INFINITY : std::max(largest, sum);
        }
        return largest;
    }

    void square() {
        Matrix product{};
        for (size_t i = 0; i < mSize; ++i)
            for (size_t k = 0; k < mSize; ++k)
                for (size_t j = 0; j < mSize; ++j)
                    product[i][j] += mPower[i][k] * mPower[k][j];
        mPower = product;
    }

    std::span<const biquad::Section> mSections;
    size_t mSize;
    Matrix mPower{};
};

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

    mLogFreqRamp.addRampFunction(QLMRampFunction::kExponential);
    mA.sections.resize(maxStages);
    mA.states.resize(maxCh * vec::biquadStateSize(maxStages));
    mB = mA;
    mOutputOfB = QLMAudioBuffer<T>(maxCh, maxFrames);
    mLanes.resize(2 * maxCh);
    mIdleInput = QLMAudioBuffer<T>(maxCh, kIdleRoom);
}

template <typename T>
void QLMBiquadS<T>::setFromSpecs(double frequency, double gainDb, double q, double order,
                                 QLMBiquadSType type) {
    const Specs specs{frequency, gainDb, q, order, type};
    if (specs == mSpecs)
        return;
    mSpecs = specs;
    mLogFreqRamp.setDestWithMinPerc(std::log(std::max(frequency, 1.0)));
    mGainRamp.setDestWithMinPerc(gainDb);
    mQRamp.setDestWithMinPerc(q);
    mOrderRamp.setDestWithMinPerc(order);
    mSpecsMoving = true;
}

template <typename T>
void QLMBiquadS<T>::process(QLMAudioBuffer<T>& block, uint32_t frames) {
    QLM_ASSERT(block.numChannels() <= mOutputOfB.numChannels() && frames <= mOutputOfB.numFrames());
    if (mSpecsMoving && frames > 0) {
        wake();
        processMoving(block, frames);
    } else {
        processSteady(block, frames);
    }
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
    // A resting cascade has all it needs again: silence, and the input from now on.
    mIdleFrames = 0;
}

template <typename T>
void QLMBiquadS<T>::processSteady(QLMAudioBuffer<T>& block, uint32_t frames) {
    if (passesUnchanged()) {
        mIdle = nullptr; // what both cascades remember comes from the block alone
        keepPastOf(block, frames);
        return;
    }

    const Cascade resting = restingCascade();
    if (resting != mIdle || block.numChannels() != mIdleChannels)
        wake();
    if (!resting) {
        filter(block, 0, frames);
        if (mMix != 1)
            mixCascades(block, frames, mMix);
        return;
    }

    if (!mIdle) {
        mIdle = resting;
        mIdleChannels = block.numChannels();
        mIdleFrames = 0;
    }
    keepIdleInput(block, frames);
    // With the other of no weight, the mix is what the heard one makes.
    std::array<T*, kMostChannels> channels;
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch)
        channels[ch] = block.data(ch);
    filterInPlace(resting == &QLMBiquadS::mA ? mB : mA, std::span(channels).first(block.numChannels()),
                  frames);
}

template <typename T>
void QLMBiquadS<T>::processMoving(QLMAudioBuffer<T>& block, uint32_t frames) {
    const auto frequency = mLogFreqRamp.vRamp(frames);
    const auto gainDb = mGainRamp.vRamp(frames);
    const auto q = mQRamp.vRamp(frames);
    const auto order = mOrderRamp.vRamp(frames);

    const uint32_t interval = std::clamp(mCoefInterval, 1u, frames);
    for (uint32_t i = 0; i < frames; i += interval) {
        const uint32_t held = std::min(interval, frames - i);
        calcAllCoefForSpecs(frequency[i], gainDb[i], q[i], order[i]);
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
    const auto isLevel = [](const Specs& specs) {
        return (specs.type == kPeak || specs.type == kLowShelf || specs.type == kHighShelf) &&
               specs.gainDb == 0;
    };
    return isLevel(mA.specs) && isLevel(mB.specs);
}

/// What cascades that pass the signal unchanged remember: its last two samples, at every section.
template <typename T>
void QLMBiquadS<T>::keepPastOf(const QLMAudioBuffer<T>& block, uint32_t frames) {
    for (biquadStruct* cascade : {&mA, &mB}) {
        for (uint32_t ch = 0; ch < block.numChannels(); ++ch) {
            double* state = &cascade->states[ch * vec::biquadStateSize(mMaxStages)];
            const double newer = frames > 0 ? double(block.data(ch)[frames - 1]) : state[0];
            const double older = frames > 1   ? double(block.data(ch)[frames - 2])
                                 : frames > 0 ? state[0]
                                              : state[1];
            const bool gone = std::abs(newer) + std::abs(older) < vec::kBiquadNegligible;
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
    auto end = mLanes.begin();
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch) {
        T* samples = block.data(ch) + offset;
        const size_t state = ch * vec::biquadStateSize(mMaxStages);
        *end++ = {mB.sections.data(), &mB.states[state], samples, mOutputOfB.data(ch) + offset};
        *end++ = {mA.sections.data(), &mA.states[state], samples, samples};
    }
    vec::filterBiquads(std::span(mLanes.begin(), end), std::max(mA.numSections, mB.numSections), frames);
}

template <typename T>
void QLMBiquadS<T>::filterInPlace(biquadStruct& cascade, std::span<T* const> channels, uint32_t frames) {
    auto end = mLanes.begin();
    for (size_t ch = 0; ch < channels.size(); ++ch)
        *end++ = {cascade.sections.data(), &cascade.states[ch * vec::biquadStateSize(mMaxStages)],
                  channels[ch], channels[ch]};
    vec::filterBiquads(std::span(mLanes.begin(), end), cascade.numSections, frames);
}

template <typename T>
typename QLMBiquadS<T>::Cascade QLMBiquadS<T>::restingCascade() {
    if (mSpecsMoving || (mMix != 1 && mMix != 0))
        return nullptr;
    const Cascade unheard = mMix == 1 ? &QLMBiquadS::mB : &QLMBiquadS::mA;
    biquadStruct& cascade = this->*unheard;
    if (!cascade.forgetting) {
        cascade.forgetting =
            cascade.numSections <= kMostIdleSections
                ? Forgetting(std::span(cascade.sections).first(cascade.numSections)).time(kIdleRoom)
                : 0;
    }
    return *cascade.forgetting > 0 ? unheard : nullptr;
}

/// Only as much as the resting cascade will run through, in its place in the ring.
template <typename T>
void QLMBiquadS<T>::keepIdleInput(const QLMAudioBuffer<T>& block, uint32_t frames) {
    const uint32_t kept = std::min(frames, *(this->*mIdle).forgetting);
    const uint32_t at = (mIdleNext + frames - kept) % kIdleRoom;
    const uint32_t first = std::min(kept, kIdleRoom - at);
    for (uint32_t ch = 0; ch < mIdleChannels; ++ch) {
        const T* from = block.data(ch) + (frames - kept);
        std::copy_n(from, first, mIdleInput.data(ch) + at);
        std::copy_n(from + first, kept - first, mIdleInput.data(ch));
    }
    mIdleNext = (mIdleNext + frames) % kIdleRoom;
    mIdleFrames += frames;
}

template <typename T>
void QLMBiquadS<T>::wake() {
    if (!mIdle)
        return;
    biquadStruct& resting = this->*std::exchange(mIdle, nullptr);

    // All the input since it stopped, or as much as it takes to forget what it remembered then.
    auto count = static_cast<uint32_t>(std::min<uint64_t>(mIdleFrames, *resting.forgetting));

    std::array<T*, kMostChannels> channels;
    uint32_t from = (mIdleNext + kIdleRoom - count) % kIdleRoom;
    while (count > 0) {
        const uint32_t piece = std::min(count, kIdleRoom - from);
        for (uint32_t ch = 0; ch < mIdleChannels; ++ch)
            channels[ch] = mIdleInput.data(ch) + from;
        filterInPlace(resting, std::span(channels).first(mIdleChannels), piece);
        from = (from + piece) % kIdleRoom;
        count -= piece;
    }
}

template <typename T>
void QLMBiquadS<T>::mixCascades(QLMAudioBuffer<T>& block, uint32_t frames, const vec::Operand<T>& weightOfA) {
    for (uint32_t ch = 0; ch < block.numChannels(); ++ch)
        vec::mix(block.channel(ch, frames), mOutputOfB.channel(ch, frames), block.channel(ch, frames),
                 weightOfA);
}

template <typename T>
void QLMBiquadS<T>::calcAllCoefForSpecs(double frequency, double gainDb, double q, double order) {
    wake();
    // An order that is not a number counts as 0, as one below 0 does.
    const uint32_t below = std::min(sys::truncated<uint32_t>(order), 2 * mMaxStages - 1);
    const double fraction = std::fmin(std::fmax(order - below, 0.0), 1.0);
    const bool belowIsEven = below % 2 == 0;

    calcCoefForSpecs(belowIsEven ? mA : mB, {frequency, gainDb, q, static_cast<double>(below), mSpecs.type});
    calcCoefForSpecs(belowIsEven ? mB : mA, {frequency, gainDb, q, below + 1.0, mSpecs.type});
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
    std::fill_n(cascade.sections.begin(), cascade.numSections, biquad::Section{});
    cascade.numSections = std::max(design(cascade.sections, specs), 1u);
    cascade.forgetting.reset();
}

/// Returns how many sections it wrote.
template <typename T>
uint32_t QLMBiquadS<T>::design(std::span<biquad::Section> sections, const Specs& specs) const {
    using enum QLMBiquadSType;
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

template class QLMBiquadS<double>;

} // namespace qlm
