#include "platform/system/BackgroundQueue.h"

#include <gtest/gtest.h>

#include <latch>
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

} // namespace
} // namespace qlm::sys
