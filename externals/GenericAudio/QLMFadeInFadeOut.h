#pragma once

#include "externals/GenericAudio/QLMEasingFloat.h"

namespace qlm {

/// Fades out, lets the owner make a change that would click, and fades back in.
/// A request during the fade-in turns round from the present gain.
template <typename T>
class QLMFadeInFadeOut {
public:
    static constexpr double kUsualFadeMs = 100;

    /// The first block is a switch, so that the starting settings are taken up.
    enum class Start { kAtFullLevel, kFadingIn };

    QLMFadeInFadeOut(uint32_t maxFrames, double sampleRate, double fadeMs = kUsualFadeMs,
                     Start start = Start::kAtFullLevel);

    void requestSwitch();
    /// True, once, when the fade has reached silence; the fade-in starts with the next `advance`.
    [[nodiscard]] bool takeSwitch();

    /// Moves the fade on by one block.
    void advance(uint32_t frames) { mFade.vRamp(frames); }
    /// Applies the gains of the last `advance`, to as many blocks as need them.
    void process(QLMAudioBuffer<T>& block, uint32_t frames) const;

private:
    QLMEasingFloat<T> mFade;
    bool mFadingOut = true;
};

} // namespace qlm
