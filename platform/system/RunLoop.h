#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/system/Clock.h"
#include "platform/system/Token.h"

// The process has one run loop, served by the main thread and timed by the platform's clock.
// Calls may be scheduled from any thread. They run in the order of their due times, calls due
// together in the order they were scheduled, and never inside the request.

namespace qlm::sys {

using Call = std::function<void()>;

/// Runs `call` once, `seconds` from now, unless the token has died by then.
Token callAfter(double seconds, Call call);

/// Runs `call` every `seconds` for as long as the token lives. Missed beats are dropped.
Token callEvery(double seconds, Call call);

/// Hands calls to the main thread from any thread. Those that have not run die with the queue.
class MainQueue {
public:
    MainQueue();
    void post(Call call) const;

private:
    uint64_t mOwner;
    Token mToken;
};

/// For whatever serves the loop: a window system's event loop, a host without one, or a test.
namespace runloop {

/// Runs the calls that are due. Those they schedule wait for the next pass.
void runDueCalls();

/// Seconds until the next call is due, 0 if one is overdue, nothing if none is scheduled.
[[nodiscard]] std::optional<double> timeToNextCall();

/// Moves the clock on by `seconds`, stopping at each call's due time to run it.
void advance(ManualClock& clock, double seconds);

/// `wake` is called, on the scheduling thread, whenever the next due time has come closer.
/// It must not call into the run loop.
void setWakeHandler(Call wake);

} // namespace runloop
} // namespace qlm::sys
