#include "platform/system/Clock.h"

#include "platform/system/Assert.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace qlm::sys {
namespace {

template <typename Clock>
uint64_t ticksOf() {
    return static_cast<uint64_t>(std::chrono::nanoseconds(Clock::now().time_since_epoch()).count());
}

uint64_t steadyTicks() {
    return ticksOf<std::chrono::steady_clock>();
}

/// The absolute clock follows the monotonic one, so that setting the date disturbs no fade or throttle.
const uint64_t kTicksBeforeStart = ticksOf<std::chrono::system_clock>() - steadyTicks();

constexpr uint64_t kRunning = 0;
std::atomic<uint64_t> gHeldTicks{kRunning};
/// What manual clocks have added to the system's time, modulo 2^64.
std::atomic<uint64_t> gOffsetTicks{0};

} // namespace

uint64_t monotonicTicks() {
    const uint64_t held = gHeldTicks.load();
    return held != kRunning ? held : steadyTicks() + gOffsetTicks.load();
}

double monotonicSeconds() {
    return static_cast<double>(monotonicTicks()) * kSecondsPerTick;
}

double absoluteSeconds() {
    return static_cast<double>(monotonicTicks() + kTicksBeforeStart) * kSecondsPerTick;
}

ManualClock::ManualClock() {
    QLM_ASSERT(gHeldTicks.load() == kRunning);
    gHeldTicks.store(monotonicTicks());
}

ManualClock::~ManualClock() {
    gOffsetTicks.store(gHeldTicks.load() - steadyTicks());
    gHeldTicks.store(kRunning);
}

void ManualClock::advance(double seconds) {
    QLM_ASSERT(seconds >= 0.0);
    gHeldTicks += static_cast<uint64_t>(std::llround(seconds / kSecondsPerTick));
}

void ManualClock::advanceTo(uint64_t ticks) {
    if (ticks > gHeldTicks.load())
        gHeldTicks.store(ticks);
}

} // namespace qlm::sys
