#pragma once

#include <cstdint>

namespace qlm::sys {

/// Uniform random numbers (SplitMix64). Only construction asks the system; drawing is plain arithmetic
/// and safe on the audio thread. Not for secrets.
class Random {
public:
    /// Seeded from the system.
    Random();

    [[nodiscard]] uint32_t next() {
        uint64_t mixed = mState += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return static_cast<uint32_t>(mixed >> 32);
    }

private:
    uint64_t mState;
};

} // namespace qlm::sys
