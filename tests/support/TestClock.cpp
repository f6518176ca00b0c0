/*
 * Hands one manual clock to all the TestClocks alive at a time.
 */
#include "tests/support/TestClock.h"

#include "platform/system/RunLoop.h"

namespace qlm::test {

TestClock::TestClock() {
    // Held weakly: once its last owner is gone, the next TestClock starts a new one.
    static std::weak_ptr<sys::ManualClock> shared;
    mClock = shared.lock();
    if (!mClock)
        shared = mClock = std::make_shared<sys::ManualClock>();
}

void TestClock::advance(double seconds) {
    sys::runloop::advance(*mClock, seconds);
}

} // namespace qlm::test
