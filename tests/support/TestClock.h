#pragma once

#include <memory>

#include "platform/system/Clock.h"

namespace qlm::test {

/// Holds time still and serves the run loop. Any number may exist at once: they share one clock.
class TestClock {
public:
    TestClock();

    /// Lets time pass, running each delayed call at its due time. 0 runs what is due now.
    void advance(double seconds);

private:
    std::shared_ptr<sys::ManualClock> mClock;
};

} // namespace qlm::test
