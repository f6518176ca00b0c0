/*
 * Checks a throttle that turns a stream of requests into fewer, later calls. A test clock stands
 * in for real time, and the table lists when requests are made and when calls are expected, in
 * seconds from the start.
 */
#include "externals/Native-UI/controls/QLMSpeedLim.h"

#include <gmock/gmock.h>

#include "tests/support/TestClock.h"

namespace qlm::test {
namespace {

TEST(QLMSpeedLim, LetsOneCallThroughPerLimit) {
    const struct {
        const char* name;
        double limit, delay;
        bool trailing;
        // In the second row 0.5 waits until 1, which opens a new limit, so 1.2 waits until 2; by
        // 3.5 the limit has run out and the call goes through at once. In the last row 0.2
        // replaces the call due at 0.5 and moves it to 0.7.
        std::vector<double> requests, calls;
    } cases[] = {
        {"early requests share a trailing call", 1, 0, true, {0, 0.2, 0.6}, {0, 1}},
        {"a trailing call starts the next limit", 1, 0, true, {0, 0.5, 1.2, 3.5}, {0, 1, 2, 3.5}},
        {"without trailing they are dropped", 1, 0, false, {0, 0.5, 0.9, 1.2}, {0, 1.2}},
        {"a delay longer than the limit wins", 0.1, 0.5, true, {0, 0.05}, {0.55}},
        {"a request replaces the pending call", 0, 0.5, true, {0, 0.2, 1}, {0.7, 1.5}},
    };
    for (const auto& c : cases) {
        TestClock clock;
        const double start = sys::monotonicSeconds();
        const auto now = [&] { return sys::monotonicSeconds() - start; };
        std::vector<double> calls;
        QLMSpeedLim throttle;
        throttle.setTrailing(c.trailing);

        for (const double time : c.requests) {
            clock.advance(time - now());
            throttle.fireWithLimit(c.limit, c.delay, [&] { calls.push_back(now()); });
        }
        // Long enough for a trailing call that is still pending to run.
        clock.advance(10);
        EXPECT_THAT(calls, testing::Pointwise(testing::DoubleNear(1e-6), c.calls)) << c.name;
    }
}

TEST(QLMSpeedLim, NeverCallsFromInsideTheRequestNorAfterItsEnd) {
    TestClock clock;
    bool called = false;
    // The throttle is a temporary that dies at the end of this statement, taking its pending call
    // with it. A call made inside the request would already have set the flag.
    QLMSpeedLim().fireWithLimit(1, [&] { called = true; });
    clock.advance(2);
    EXPECT_FALSE(called);
}

} // namespace
} // namespace qlm::test
