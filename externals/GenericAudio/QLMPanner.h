#pragma once

#include "externals/GenericAudio/QLMEasingFloat.h"

#include <array>

namespace qlm {

/// How a pan position becomes two gains. The default is unity in the centre and +3 dB at the sides.
struct QLMPanLaw {
    /// The near side stays at unity and the far one falls with the square of its distance; the rest is not
    /// used.
    bool balance = false;
    /// Of the cosine and the sine; this one makes them -3 dB in the centre.
    double exponent = 0.9965784284662088;
    double makeUpGain = 1.4125375446227544;
};

/// Places a stereo signal by the levels of its channels. A move from the centre to one side takes 150 ms; the
/// first position is taken at once.
template <typename T>
class QLMPanner {
public:
    QLMPanner(uint32_t maxFrames, double sampleRate);

    /// From -1, left, to 1.
    void setPosition(double position);
    /// Takes effect at once.
    void setLaw(const QLMPanLaw& law);

    void process(QLMAudioBuffer<T>& block, uint32_t frames);

private:
    /// The gains of one channel: `side` is -1 for the left and 1 for the right.
    void computeGains(std::span<T> gains, std::span<const T> positions, T side) const;

    QLMPanLaw mLaw;
    QLMEasingFloat<T> mPosition;
    std::vector<T> mGains;
    std::array<T, 2> mRestingGains{};
    bool mGainsValid = false;
};

} // namespace qlm
