#pragma once

#include <cstdint>

namespace qlm::sys {

inline constexpr double kSecondsPerTick = 1e-9;

/// Ticks since an arbitrary start; never goes back. Safe on the audio thread.
[[nodiscard]] uint64_t monotonicTicks();

/// The monotonic clock in seconds.
[[nodiscard]] double monotonicSeconds();

/// Seconds since 1970. Safe on the audio thread.
[[nodiscard]] double absoluteSeconds();

/// While one exists, both clocks stand still for the whole process and move only by `advance`.
/// They carry on from where it left them, so time never runs backwards. One at a time.
class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(double seconds);
    /// Moves on to `ticks` of the monotonic clock, unless it is past that already.
    void advanceTo(uint64_t ticks);
};

} // namespace qlm::sys
