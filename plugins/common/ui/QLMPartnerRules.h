#pragma once

#include <algorithm>

namespace qlm {

// The two rules that keep a pair of frequencies an octave apart: whichever the user moves pushes the other.

[[nodiscard]] constexpr float octaveAbove(float lowHertz, float highHertz) {
    return std::max(highHertz, 2 * lowHertz);
}

[[nodiscard]] constexpr float octaveBelow(float highHertz, float lowHertz) {
    return std::min(lowHertz, highHertz / 2);
}

} // namespace qlm
