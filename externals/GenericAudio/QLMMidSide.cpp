/*
 * Switches a stereo block between left/right and mid/side without a click. QLMMidSide moves a
 * blend between 0 and 1 with each stereo block: at rest on 1 it encodes in place, at rest on 0 it
 * leaves the block alone, and in between it dips from one form to the other.
 */
#include "externals/GenericAudio/QLMMidSide.h"

#include <algorithm>

namespace qlm {
namespace {

constexpr double kBlendMs = 100;

} // namespace

template <typename T>
void dipCrossfade(std::span<T> samples, std::span<const T> other, std::span<const T> blend) {
    for (size_t i = 0; i < samples.size(); ++i) {
        // Runs from -1 to 1, and only one of the two gains is above 0 at a time: a blend of 0.25
        // gives samples at 0.5 and other at 0, and 0.75 the reverse.
        const T side = 2 * blend[i] - 1;
        samples[i] = samples[i] * std::max<T>(-side, 0) + other[i] * std::max<T>(side, 0);
    }
}

template <typename T>
void sumAndDifference(QLMAudioBuffer<T>& block, uint32_t frames, std::type_identity_t<T> scale) {
    T* first = block.data(0);
    T* second = block.data(1);
    for (size_t i = 0; i < frames; ++i) {
        const T a = first[i];
        const T b = second[i];
        first[i] = (a + b) * scale;
        second[i] = (a - b) * scale;
    }
}

template <typename T>
QLMMidSide<T>::QLMMidSide(uint32_t maxFrames, double sampleRate)
    : mBlend(maxFrames, sampleRate, kBlendMs), mEncoded(2, maxFrames) {}

template <typename T>
void QLMMidSide<T>::encode(QLMAudioBuffer<T>& block, uint32_t frames) {
    // The blend does not move here, so a change of mode waits for the next stereo block.
    if (block.numChannels() != 2)
        return;
    const auto blend = mBlend.vRamp(frames);
    if (mBlend.restsAt(1)) {
        sumAndDifference(block, frames, 0.5);
    } else if (mBlend.isRamping()) {
        // The dip needs both forms at once, so the encoding is done on a copy.
        mEncoded.fill(block, frames);
        sumAndDifference(mEncoded, frames, 0.5);
        for (uint32_t ch = 0; ch < 2; ++ch)
            dipCrossfade<T>(block.channel(ch, frames), mEncoded.channel(ch, frames), blend);
    }
}

template class QLMMidSide<double>;
template void dipCrossfade(std::span<double>, std::span<const double>, std::span<const double>);
template void sumAndDifference(QLMAudioBuffer<float>&, uint32_t, float);
template void sumAndDifference(QLMAudioBuffer<double>&, uint32_t, double);

} // namespace qlm
