/*
 * Runs a bank of equal-length biquad cascades over audio in place. Setters write only to mTarget
 * and raise mChanged; the next process call takes the design over. A rigid cascade copies it into
 * mCurrent and clears the memory. A pliable one copies it into mIncoming, filters with both into
 * separate buffers, crossfades, and swaps the two when the ramp ends. Whatever the caller passes
 * in is reached through the pointers in mAudio.
 */
#include "externals/GenericAudio/QLMBiquad.h"

#include "platform/system/Assert.h"
#include "platform/system/Numbers.h"

#include <algorithm>

namespace qlm {

// mCurrent is built from mTarget and mIncoming from mCurrent, so these members must stay declared
// in that order. There are two lanes per channel because a glide runs both cascades; a rigid one
// never glides and gets no work buffer.
template <typename T>
QLMBiquad<T>::QLMBiquad(uint32_t maxSections, uint32_t maxFrames, double sampleRate, bool pliable,
                        uint32_t numCh)
    : mMaxSections(maxSections), mSampleRate(sampleRate),
      mPliable(pliable), mTarget{std::vector<biquad::Section>(numCh * maxSections), maxSections},
      mCurrent{mTarget, std::vector<double>(numCh * vec::biquadStateSize(maxSections))}, mIncoming(mCurrent),
      mGlideRamp(pliable ? maxFrames : 0, sampleRate, kDefaultGlideMs), mAudio(numCh),
      mWork(numCh, pliable ? maxFrames : 0), mLanes(2 * numCh) {
    QLM_ASSERT(maxSections > 0);
}

template <typename T>
bool QLMBiquad<T>::setCoefFromSpecs(double frequency, double gainDb, double slope, double order,
                                    QLMBiquadType type) {
    const Specs specs{frequency, gainDb, slope, order, type};
    if (specs == mSpecs)
        return false;
    mSpecs = specs;

    // The first channel's sections are set back to unity before the design, since a smaller one
    // leaves the rest untouched: going from order 8 to order 2 uses one section where four were in
    // use. The result is then copied to the other channels.
    const auto first = std::span(mTarget.sections).first(mMaxSections);
    std::ranges::fill(first, biquad::Section{});
    mTarget.numSections = std::max(design(first), 1u);
    for (uint32_t ch = 1; ch < mAudio.numChannels(); ++ch)
        std::ranges::copy(first, mTarget.sections.begin() + ch * mMaxSections);
    mChanged = true;
    return true;
}

/// Returns how many sections it wrote.
template <typename T>
uint32_t QLMBiquad<T>::design(std::span<biquad::Section> sections) const {
    const auto [frequency, gainDb, slope, wantedOrder, type] = mSpecs;
    switch (type) {
    case QLMBiquadType::kLowPass:
    case QLMBiquadType::kHighPass: {
        const auto pass = type == QLMBiquadType::kLowPass ? biquad::Pass::kLow : biquad::Pass::kHigh;
        // With 4 sections the highest order is 8. An order of 0 designs nothing, and the caller
        // then runs one unity section.
        const uint32_t order = std::min(sys::truncated<uint32_t>(wantedOrder), 2 * mMaxSections);
        biquad::butterworth(sections, pass, order, frequency, gainDb, mSampleRate);
        return biquad::sectionsFor(order);
    }
    case QLMBiquadType::kLowShelf:
        sections[0] = biquad::lowShelf(frequency, gainDb, slope, mSampleRate);
        return 1;
    case QLMBiquadType::kHighShelf:
        sections[0] = biquad::highShelf(frequency, gainDb, slope, mSampleRate);
        return 1;
    }
    return 0;
}

template <typename T>
void QLMBiquad<T>::setSection(uint32_t ch, uint32_t index, const biquad::Section& section) {
    QLM_ASSERT(ch < mAudio.numChannels() && index < mMaxSections);
    mTarget.sections[ch * mMaxSections + index] = section;
    mTarget.numSections = std::max(mTarget.numSections, index + 1);
    // The sections no longer match any specs. With the old ones kept, a later setCoefFromSpecs
    // with the same values would return early and leave this section in place.
    mSpecs = {};
    mChanged = true;
}

template <typename T>
void QLMBiquad<T>::process(QLMAudioBuffer<T>& block, uint32_t frames, uint32_t offset) {
    QLM_ASSERT(block.numChannels() >= mAudio.numChannels());
    for (uint32_t ch = 0; ch < mAudio.numChannels(); ++ch)
        mAudio.setChannel(ch, block.data(ch) + offset);
    if (mPliable)
        processPliable(frames);
    else
        processNonPliable(frames);
}

template <typename T>
void QLMBiquad<T>::process(std::span<T> samples) {
    QLM_ASSERT(mAudio.numChannels() == 1);
    // The call below then sets this pointer to itself, as the offset is 0.
    mAudio.setChannel(0, samples.data());
    process(mAudio, static_cast<uint32_t>(samples.size()));
}

template <typename T>
void QLMBiquad<T>::clear() {
    std::ranges::fill(mCurrent.state, 0.0);
    std::ranges::fill(mIncoming.state, 0.0);
}

template <typename T>
void QLMBiquad<T>::processNonPliable(uint32_t frames) {
    if (mChanged) {
        mCurrent.design = mTarget;
        mChanged = false;
        clear();
    }
    filter(frames);
}

template <typename T>
void QLMBiquad<T>::processPliable(uint32_t frames) {
    // While a glide runs, mChanged stays set and mTarget may be overwritten again, so only the
    // latest design is taken up when the glide is over.
    if (mChanged && !mGlideRamp.isRamping())
        startGlide();
    filter(frames);
    if (!mGlideRamp.isRamping())
        return;

    mGlideRamp.vRampCrossfade(mWork, mAudio, mAudio, frames);
    // The crossfade may have finished the ramp within this block. The swap moves the new design
    // together with its memory, so the next block carries on without a break.
    if (!mGlideRamp.isRamping())
        std::swap(mCurrent, mIncoming);
}

template <typename T>
void QLMBiquad<T>::startGlide() {
    mIncoming.design = mTarget;
    // The new design starts from the signal's recent past instead of from silence.
    mIncoming.state = mCurrent.state;
    mChanged = false;
    mGlideRamp.jumpTo(0);
    mGlideRamp.setDestWithMinPerc(1);
}

/// Runs mCurrent in place and, during a glide, mIncoming into mWork.
template <typename T>
void QLMBiquad<T>::filter(uint32_t frames) {
    const bool gliding = mGlideRamp.isRamping();
    QLM_ASSERT(!gliding || frames <= mWork.numFrames());

    auto end = mLanes.begin();
    for (uint32_t ch = 0; ch < mAudio.numChannels(); ++ch) {
        // Both lanes read the same samples and mCurrent writes over them, so the lane of mIncoming
        // comes first.
        if (gliding)
            *end++ = lane(mIncoming, ch, mWork.data(ch));
        *end++ = lane(mCurrent, ch, mAudio.data(ch));
    }
    // All lanes run the same number of sections. If one design has 1 and the other 4, all run 4,
    // and the shorter one passes through its unity sections.
    const uint32_t numSections =
        std::max(mCurrent.design.numSections, gliding ? mIncoming.design.numSections : 0);
    vec::filterBiquads(std::span(mLanes.begin(), end), numSections, frames);
}

template <typename T>
vec::BiquadLane<T> QLMBiquad<T>::lane(Cascade& cascade, uint32_t ch, T* out) {
    return {&cascade.design.sections[ch * mMaxSections],
            &cascade.state[ch * vec::biquadStateSize(mMaxSections)], mAudio.data(ch), out};
}

template class QLMBiquad<float>;
template class QLMBiquad<double>;

} // namespace qlm
