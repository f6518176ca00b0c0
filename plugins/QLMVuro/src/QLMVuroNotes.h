#pragma once

#include <array>

namespace qlm::vuro {

/// In whole notes, by the value of "Note".
inline constexpr std::array<float, 16> kNoteLengths{
    1,        0.75F,  2.0F / 3, 0.5F,      0.375F,  1.0F / 3,  0.25F,     0.1875F,
    1.0F / 6, 0.125F, 0.09375F, 1.0F / 12, 0.0625F, 0.046875F, 1.0F / 24, 0.03125F,
};

inline constexpr double kBeatsPerWholeNote = 4;
inline constexpr double kSecondsPerMinute = 60;

/// How many notes of that length go to a second.
[[nodiscard]] constexpr double notesPerSecond(double tempo, double noteLength) {
    return tempo / (noteLength * kBeatsPerWholeNote * kSecondsPerMinute);
}

} // namespace qlm::vuro
