/*
 * Drives timed calls, calls posted from another thread and named notifications, with time taken
 * from a test clock. A call or an observer lives only as long as its token or queue, so the tests
 * keep these in variables even where they are not read again. Calls run on the main thread, while
 * TestClock advances or, under ManualClock, when runDueCalls is called.
 */
#include "platform/system/RunLoop.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>

#include "platform/system/Notifications.h"
#include "tests/support/TestClock.h"

namespace qlm::sys {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

TEST(RunLoop, RunsCallsAtTheirDueTimesAndInOrder) {
    test::TestClock clock;
    const double start = monotonicSeconds();
    std::string order;
    std::vector<double> times;
    const auto note = [&](char name) {
        return [&, name] {
            order += name;
            times.push_back(monotonicSeconds() - start);
        };
    };
    // Calls due together run in the order they were made, and a negative delay counts as zero. The
    // repeating call falls at 0.4 and 0.8; the last, at 1.001, is still 0.001 away at the end.
    const Token tokens[] = {callAfter(0.5, note('c')), callAfter(0.5, note('d')), callAfter(-1, note('a')),
                            callEvery(0.4, note('b')), callAfter(1.001, note('e'))};
    EXPECT_EQ(order, "");

    clock.advance(1);
    EXPECT_EQ(order, "abcdb");
    EXPECT_THAT(times, Pointwise(DoubleNear(1e-6), {0.0, 0.4, 0.5, 0.5, 0.8}));
    EXPECT_NEAR(*runloop::timeToNextCall(), 0.001, 1e-9);
}

TEST(RunLoop, ACallDiesWithItsTokenAndReleasesWhatItHolds) {
    test::TestClock clock;
    const auto runs = std::make_shared<int>(0);
    Token token = callAfter(0, [runs] { *runs += 100; });
    // Assigning the new token drops the call made above, so its 100 is never added. The new call
    // cancels itself and then still uses its captures, so it must stay alive until it returns.
    token = callEvery(0.1, [runs, &token] {
        token.cancel();
        ++*runs;
    });
    Token victim;
    const Token killer = callAfter(0.2, [&] { victim.cancel(); });
    victim = callAfter(0.2, [runs] { *runs += 100; });
    // The queue is a temporary that dies with this statement and takes its call along.
    MainQueue().post([runs] { *runs += 100; });

    clock.advance(1);
    EXPECT_EQ(*runs, 1);
    EXPECT_EQ(runs.use_count(), 1);
    EXPECT_FALSE(runloop::timeToNextCall());
}

TEST(RunLoop, ALatePassNeitherCatchesUpNorRunsWhatItSchedules) {
    ManualClock clock;
    int beats = 0;
    int followUps = 0;
    Token followUp;
    const Token timer = callEvery(0.1, [&] {
        ++beats;
        followUp = callAfter(0, [&] { ++followUps; });
    });
    // Ten beats are overdue but one runs, and the next keeps to the grid of 0.1, at 1.1, hence the
    // 0.05 left.
    clock.advance(1.05);
    runloop::runDueCalls();
    EXPECT_EQ(std::pair(beats, followUps), std::pair(1, 0));
    runloop::runDueCalls();
    EXPECT_EQ(std::pair(beats, followUps), std::pair(1, 1));
    EXPECT_NEAR(*runloop::timeToNextCall(), 0.05, 1e-9);
}

TEST(RunLoopThreads, OtherThreadsHandCallsToTheMainThreadInOrder) {
    constexpr int kCalls = 500;
    const MainQueue queue;
    int inOrder = 0;
    bool done = false;
    std::jthread other([&] {
        for (int i = 0; i < kCalls; ++i)
            queue.post([&, i] { inOrder += inOrder == i ? 1 : 0; });
        queue.post([&] { done = true; });
    });
    while (!done)
        runloop::runDueCalls();
    EXPECT_EQ(inOrder, kCalls);
}

TEST(Notifications, ReachTheObserversOfTheirNameAndObject) {
    const int first = 0;
    const int second = 0;
    std::string heard;
    Token added;
    Token cancelled;
    const Token any = observe("Name", nullptr, [&](const void* object) {
        heard += object == &first ? "1" : "2";
        cancelled.cancel();
        // In the second round this replaces the observer added in the first before its turn comes,
        // and a new observer is not told of the notification under way, so "added" is never heard.
        added = observe("Name", nullptr, [&](const void*) { heard += "added"; });
    });
    cancelled = observe("Name", nullptr, [&](const void*) { heard += "cancelled"; });
    const Token one = observe("Name", &first, [&](const void*) { heard += "f"; });
    const Token other = observe("Other", nullptr, [&](const void*) { heard += "other"; });

    postNotification("Name", &first);
    postNotification("Name", &second);
    EXPECT_EQ(heard, "1f2");
}

} // namespace
} // namespace qlm::sys
