#pragma once

#include "externals/GenericAudio/QLMEasingFloat.h"

namespace qlm {

/// Goes from `samples` (at blend 0) to `other` (at 1) through silence (at 0.5), in place. Unlike a crossfade
/// it never mixes the two, which might cancel.
template <typename T>
void dipCrossfade(std::span<T> samples, std::span<const T> other, std::span<const T> blend);

/// Turns left and right into mid = (L + R) / 2 and side = (L - R) / 2, or passes them. A change of mode dips
/// through silence and takes 100 ms; the first mode is taken at once.
template <typename T>
class QLMMidSide {
public:
    QLMMidSide(uint32_t maxFrames, double sampleRate);

    void setEncoding(bool encode) { mBlend.setDestWithMinPerc(encode ? 1 : 0); }
    /// In place. A block that is not stereo is left alone.
    void encode(QLMAudioBuffer<T>& block, uint32_t frames);

private:
    QLMEasingFloat<T> mBlend;
    QLMAudioBuffer<T> mEncoded;
};

/// Replaces the two channels a and b by (a + b) * scale and (a - b) * scale: a scale of 0.5 encodes left and
/// right as mid and side, and 1 decodes them.
template <typename T>
void sumAndDifference(QLMAudioBuffer<T>& block, uint32_t frames, std::type_identity_t<T> scale);

} // namespace qlm
