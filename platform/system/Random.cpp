/*
 * Fills the 64-bit state from two 32-bit draws of std::random_device.
 */
#include "platform/system/Random.h"

#include <random>

namespace qlm::sys {

Random::Random() {
    std::random_device system;
    mState = (uint64_t{system()} << 32) | system();
}

} // namespace qlm::sys
