#pragma once

#include <cmath>
#include <vector>

namespace qlm {

/// `count` frequencies from `lowest` to `highest`, evenly spread over the octaves.
[[nodiscard]] inline std::vector<double> graphFrequencies(size_t count, double lowest, double highest) {
    std::vector<double> frequencies(count);
    for (size_t i = 0; i < count; ++i)
        frequencies[i] =
            lowest * std::pow(highest / lowest, static_cast<double>(i) / static_cast<double>(count - 1));
    return frequencies;
}

} // namespace qlm
