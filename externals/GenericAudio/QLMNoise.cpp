/*
 * Makes noise from a bank of running generators, two for each frame of the largest block. The
 * channels take turns with the same bank, each calling generate once per block, so they get
 * different noise. When adding, the noise goes through mWork to keep the samples that are there.
 */
#include "externals/GenericAudio/QLMNoise.h"

#include "platform/audio/Congruential.h"
#include "platform/system/Assert.h"

#include <algorithm>

namespace qlm {

namespace {

constexpr vec::CongruentialStep kStep{.multiplier = 69069, .increment = 0x800587C6};

} // namespace

template <typename T>
QLMNoise<T>::QLMNoise(uint32_t maxFrames) : mStates(2 * size_t{maxFrames}), mWork(maxFrames) {
    std::ranges::generate(mStates, [this] { return mRandom.next(); });
}

template <typename T>
void QLMNoise<T>::process(QLMAudioBuffer<T>& block, uint32_t frames, bool add) {
    QLM_ASSERT(frames <= mWork.size());
    // Leaving at 0 frames also keeps generate from taking a remainder by zero when maxFrames is 0.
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
    // The fresh seed moves on one slot per call, so 1024 states are all renewed after 1024 calls.
    mSeedSlot = (mSeedSlot + 1) % mStates.size();
    mStates[mSeedSlot] = mRandom.next();

    // A sample's two generators lie half the array apart.
    const std::span states(mStates);
    vec::sumGeneratorPairs(out, states.first(out.size()), states.subspan(mWork.size(), out.size()), kStep,
                           mGain * mScale);
}

template class QLMNoise<float>;
template class QLMNoise<double>;

} // namespace qlm
