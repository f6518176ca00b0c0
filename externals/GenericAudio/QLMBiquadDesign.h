#pragma once

#include "platform/audio/Biquad.h"

#include <cstdint>
#include <span>

/// Filter sections from musical terms. Frequencies are in hertz and are held below 0.99 of half the
/// sample rate; a Q or slope that no stable filter has is taken as the nearest that one does.
namespace qlm::biquad {

using Section = vec::BiquadSection;

enum class Pass { kLow, kHigh };

/// Sections that a Butterworth filter of this order takes.
[[nodiscard]] constexpr uint32_t sectionsFor(uint32_t order) {
    return (order + 1) / 2;
}

/// Writes `sectionsFor(order)` sections. The corner is at -3 dB, raised by about `resonanceDb` from
/// order 2 on.
void butterworth(std::span<Section> sections, Pass pass, uint32_t order, double frequency, double resonanceDb,
                 double sampleRate);

/// Half the gain is reached at `frequency`. A slope of 1 is the steepest that does not overshoot.
[[nodiscard]] Section lowShelf(double frequency, double gainDb, double slope, double sampleRate);
[[nodiscard]] Section highShelf(double frequency, double gainDb, double slope, double sampleRate);

[[nodiscard]] Section peak(double frequency, double gainDb, double q, double sampleRate);
[[nodiscard]] Section lowPass(double frequency, double q, double sampleRate);

} // namespace qlm::biquad
