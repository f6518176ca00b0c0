#pragma once

#include <cstdint>
#include <span>

namespace qlm::vec {

/// A linear congruential generator's step: state * multiplier + increment, modulo 2^32.
struct CongruentialStep {
    uint32_t multiplier, increment;

    [[nodiscard]] constexpr uint32_t operator()(uint32_t state) const {
        return state * multiplier + increment;
    }
};

/// Steps every generator of `first` and of `second` once, and writes (first[i] + second[i]) * scale, each new
/// state taken as a signed 32-bit number. The three runs are as long. In T's arithmetic, as the scalar
/// expression is, so that every instruction set gives the same samples.
void sumGeneratorPairs(std::span<float> out, std::span<uint32_t> first, std::span<uint32_t> second,
                       CongruentialStep step, float scale);
void sumGeneratorPairs(std::span<double> out, std::span<uint32_t> first, std::span<uint32_t> second,
                       CongruentialStep step, double scale);

} // namespace qlm::vec
