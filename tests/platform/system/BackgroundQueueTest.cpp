#include "platform/system/BackgroundQueue.h"

#include "platform/system/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <new>
#include <string>
#include <thread>

namespace qlm::sys {
namespace {

TEST(BackgroundQueueThreads, EveryRequestIsAnsweredOnAnotherThread) {
    int question = 0;
    int answer = 0;
    std::thread::id worker;
    BackgroundTask task([&] {
        answer = 2 * question;
        worker = std::this_thread::get_id();
    });
    for (question = 1; question <= 200; ++question) {
        task.enqueue();
        waitForBackgroundTasks();
        ASSERT_EQ(answer, 2 * question);
    }
    EXPECT_NE(worker, std::this_thread::get_id());
}

/// Requests in bursts, each at another point of the queue's round of waking, serving and going back to sleep:
/// a request that finds it awake posts nothing, and is answered all the same. One left waiting for a wake-up
/// that was never posted stays unanswered, as no other task's request comes to wake the queue.
TEST(BackgroundQueueThreads, RequestsThatFindTheQueueAwakeAreAnswered) {
    std::atomic<int> asked = 0, seen = 0;
    BackgroundTask task([&] { seen = asked.load(); });
    for (int burst = 0; burst < 20000; ++burst) {
        for (int i = 0; i <= burst % 3; ++i) {
            ++asked;
            task.enqueue();
        }
        // From no pause to about as long as a round takes.
        for (volatile int spin = 0; spin < burst % 97 * 20; spin = spin + 1) {
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (seen != asked && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_EQ(seen, asked) << "in burst " << burst;
    }
}

TEST(BackgroundQueueThreads, ATaskDestroyedBeforeItsTurnNeverRuns) {
    std::latch started(1);
    std::latch released(1);
    BackgroundTask blocker([&] {
        started.count_down();
        released.wait();
    });
    blocker.enqueue();
    started.wait();

    bool ran = false;
    BackgroundTask([&] { ran = true; }).enqueue();
    released.count_down();
    waitForBackgroundTasks();
    EXPECT_FALSE(ran);
}

TEST(BackgroundQueueThreads, ATaskThatThrowsIsReportedAndTheNextIsServed) {
    std::vector<std::string> logged;
    const LogCapture log([&](std::string_view line) { logged.emplace_back(line); });
    BackgroundTask failing([] { throw std::bad_alloc(); });
    BackgroundTask oddity([] { throw 1; });
    int runs = 0;
    BackgroundTask next([&] { ++runs; });

    for (int round = 1; round <= 2; ++round) {
        failing.enqueue();
        oddity.enqueue();
        next.enqueue();
        waitForBackgroundTasks();
        EXPECT_EQ(runs, round);
    }
    EXPECT_EQ(std::ranges::count(logged, "A background task failed: std::bad_alloc"), 2);
    EXPECT_EQ(std::ranges::count(logged, "A background task failed"), 2);
}

} // namespace
} // namespace qlm::sys
