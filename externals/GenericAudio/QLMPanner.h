#pragma once

#include "externals/GenericAudio/QLMEasingFloat.h"
#include "externals/GenericAudio/QLMPanGains.h"

namespace qlm {

/// Places a stereo signal by the levels of its channels. A move from the centre to one side takes 150 ms; the
/// first position is taken at once.
template <typename T>
class QLMPanner {
public:
    QLMPanner(uint32_t maxFrames, double sampleRate);

    /// From -1, left, to 1.
    void setPosition(double position) { mPosition.setDestWithMinPerc(position); }
    /// Takes effect at once.
    void setLaw(const QLMPanLaw& law) { mGains.setLaw(law); }

    void process(QLMAudioBuffer<T>& block, uint32_t frames);

private:
    QLMEasingFloat<T> mPosition;
    QLMPanGains<T> mGains;
};

} // namespace qlm
