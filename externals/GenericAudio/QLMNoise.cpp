#include "externals/GenericAudio/QLMNoise.h"

#include "platform/system/Assert.h"

#include <algorithm>

namespace qlm {

namespace {

constexpr uint32_t kMultiplier = 69069;
constexpr uint32_t kIncrement = 0x800587C6;

int32_t step(uint32_t& state) {
    state = state * kMultiplier + kIncrement;
    return static_cast<int32_t>(state);
}

} // namespace

template <typename T>
QLMNoise<T>::QLMNoise(uint32_t maxFrames) : mStates(2 * size_t{maxFrames}), mWork(maxFrames) {
    std::ranges::generate(mStates, [this] { return mRandom.next(); });
}

template <typename T>
void QLMNoise<T>::process(QLMAudioBuffer<T>& block, uint32_t frames, bool add) {
    QLM_ASSERT(frames <= mWork.size());
    if (mDisabled || frames == 0) {
        if (!add)
            block.clear(frames);
        return;
    }

    for (uint32_t ch = 0; ch < block.numChannels(); ++ch) {
        const std::span<T> samples = block.channel(ch, frames);
        generate(add ? std::span(mWork).first(frames) : samples);
        if (add)
            vec::add(samples, samples, mWork);
    }
}

template <typename T>
void QLMNoise<T>::generate(std::span<T> out) {
    mSeedSlot = (mSeedSlot + 1) % mStates.size();
    mStates[mSeedSlot] = mRandom.next();

    // A sample's two generators lie half the array apart, so that the loop needs no shuffles.
    uint32_t* first = mStates.data();
    uint32_t* second = first + mWork.size();
    const T scale = mGain * mScale;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (static_cast<T>(step(first[i])) + static_cast<T>(step(second[i]))) * scale;
}

template class QLMNoise<float>;
template class QLMNoise<double>;

} // namespace qlm
