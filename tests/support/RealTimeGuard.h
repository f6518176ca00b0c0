#pragma once

#include <cstddef>
#include <iosfwd>

namespace qlm::test {

/// Counts of the calls that the audio thread must never make.
struct RealTimeViolations {
    size_t allocations = 0;
    size_t frees = 0;
    size_t locks = 0;

    bool operator==(const RealTimeViolations&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const RealTimeViolations& violations);

inline constexpr RealTimeViolations kNoViolations{};

/// While it lives, counts the heap and mutex calls of the thread that made it, from whatever library or
/// loaded bundle they come. One at a time on a thread.
class RealTimeGuard {
public:
    RealTimeGuard();
    ~RealTimeGuard();
    RealTimeGuard(const RealTimeGuard&) = delete;
    RealTimeGuard& operator=(const RealTimeGuard&) = delete;

    [[nodiscard]] RealTimeViolations violations() const;
};

/// EXPECT_EQ(violationsIn([&] { dsp.process(...); }), kNoViolations);
[[nodiscard]] RealTimeViolations violationsIn(auto&& work) {
    const RealTimeGuard guard;
    work();
    return guard.violations();
}

} // namespace qlm::test
