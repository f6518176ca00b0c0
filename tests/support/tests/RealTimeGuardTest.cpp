/*
 * Checks that the guard counts faults committed inside a dynamically loaded module, and that it
 * counts them for the watched thread alone. The fixture loads the module for each test and looks
 * its functions up by name.
 */
#include "tests/support/RealTimeGuard.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include <dlfcn.h>

namespace qlm::test {
namespace {

class RealTimeGuardThreads : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mModule) << dlerror(); }
    auto planted(const char* name) { return reinterpret_cast<void (*)()>(dlsym(mModule.get(), name)); }

    std::unique_ptr<void, int (*)(void*)> mModule{dlopen(QLM_PLANTED_FAULTS, RTLD_NOW | RTLD_LOCAL), dlclose};
};

TEST_F(RealTimeGuardThreads, SeesWhatALoadedModuleDoes) {
    EXPECT_EQ(violationsIn(planted("allocateTwice")), RealTimeViolations{.allocations = 2});
    // Has to come after allocateTwice, which leaves behind the two objects that are freed here.
    EXPECT_EQ(violationsIn(planted("freeTwice")), RealTimeViolations{.frees = 2});
    EXPECT_EQ(violationsIn(planted("lockOnce")), RealTimeViolations{.locks = 1});
}

TEST_F(RealTimeGuardThreads, IgnoresOtherThreads) {
    // The first latch holds the other thread back until the guard is watching, and the second
    // keeps the watched call open until the faults are done. Without them the faults could fall
    // outside the watched span, and the test would prove nothing.
    std::latch watching(1), done(1);
    const std::jthread other([&] {
        watching.wait();
        for (const char* fault : {"allocateTwice", "freeTwice", "lockOnce"})
            planted(fault)();
        done.count_down();
    });
    const auto meanwhile = [&] {
        watching.count_down();
        done.wait();
    };
    EXPECT_EQ(violationsIn(meanwhile), kNoViolations);
}

} // namespace
} // namespace qlm::test
