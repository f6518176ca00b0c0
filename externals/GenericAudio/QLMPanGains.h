#pragma once

#include "externals/GenericAudio/QLMAudioBuffer.h"

#include <array>
#include <optional>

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

/// Applies a pan law to a stereo block. The gains of a position that rests are worked out once.
template <typename T>
class QLMPanGains {
public:
    explicit QLMPanGains(uint32_t maxFrames) : mGains(maxFrames) {}

    /// Takes effect at once.
    void setLaw(const QLMPanLaw& law);

    /// `position` lies between -1, left, and 1.
    void apply(QLMAudioBuffer<T>& block, uint32_t frames, const vec::Operand<T>& position);

private:
    void computeGains(std::span<T> gains, const vec::Operand<T>& position, uint32_t ch) const;

    QLMPanLaw mLaw;
    std::vector<T> mGains;
    std::array<T, 2> mRestingGains{};
    std::optional<T> mRestingPosition; ///< what mRestingGains are for
};

} // namespace qlm
