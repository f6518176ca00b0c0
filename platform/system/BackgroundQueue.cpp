#include "platform/system/BackgroundQueue.h"

#include "platform/system/Log.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <semaphore.h>

namespace qlm::sys {

/// Tasks are registered ahead of time, so a request is only a flag, and a semaphore post if the thread has
/// not been woken since it last looked for work: requests made before it wakes share one call into the
/// system.
class BackgroundQueue {
public:
    static BackgroundQueue& shared() {
        static BackgroundQueue queue;
        return queue;
    }

    ~BackgroundQueue() {
        if (mThread.joinable()) {
            mStopping = true;
            sem_post(&mWakeUps);
            mThread.join();
        }
        sem_destroy(&mWakeUps);
    }

    void add(BackgroundTask& task) {
        const std::scoped_lock lock(mMutex);
        mTasks.push_back(&task);
        if (!mThread.joinable())
            mThread = std::thread([this] { serve(); });
    }

    void remove(BackgroundTask& task) {
        std::unique_lock lock(mMutex);
        std::erase(mTasks, &task);
        mProgress.notify_all();
        mProgress.wait(lock, [&] { return mRunning != &task; });
    }

    /// After the request's flag is set: the thread clears `mWoken` before it looks at the flags, so either
    /// it sees this request or this call finds `mWoken` clear and posts.
    void wake() {
        if (!mWoken.exchange(true))
            sem_post(&mWakeUps);
    }

    void waitUntilIdle() {
        std::unique_lock lock(mMutex);
        mProgress.wait(lock, [this] { return !mRunning && firstRequested() == mTasks.end(); });
    }

private:
    BackgroundQueue() { sem_init(&mWakeUps, 0, 0); }

    /// A task that fails is reported, and the queue serves the next.
    static void runReporting(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            // Out of memory, even the words may not fit.
            try {
                log(std::string("A background task failed: ") + error.what());
            } catch (...) {
                log("A background task failed");
            }
        } catch (...) {
            log("A background task failed");
        }
    }

    std::vector<BackgroundTask*>::iterator firstRequested() {
        return std::ranges::find_if(mTasks,
                                    [](const BackgroundTask* task) { return task->mRequested.load(); });
    }

    void serve() {
        while (!mStopping) {
            sem_wait(&mWakeUps);
            mWoken = false;
            while (runNext()) {
            }
        }
    }

    bool runNext() {
        std::unique_lock lock(mMutex);
        const auto next = firstRequested();
        if (next == mTasks.end())
            return false;

        BackgroundTask& task = **next;
        std::rotate(next, next + 1, mTasks.end()); // To the back, so that a busy task starves no other.
        mRunning = &task;
        task.mRequested.exchange(false);
        lock.unlock();
        runReporting(task.mWork);
        lock.lock();
        mRunning = nullptr;
        mProgress.notify_all();
        return true;
    }

    std::mutex mMutex;
    std::condition_variable mProgress;
    std::vector<BackgroundTask*> mTasks;
    BackgroundTask* mRunning = nullptr;
    sem_t mWakeUps{};
    std::atomic<bool> mWoken{false};
    std::atomic<bool> mStopping{false};
    std::thread mThread;
};

BackgroundTask::BackgroundTask(std::function<void()> work) : mWork(std::move(work)) {
    BackgroundQueue::shared().add(*this);
}

BackgroundTask::~BackgroundTask() {
    BackgroundQueue::shared().remove(*this);
}

void BackgroundTask::enqueue() {
    if (!mRequested.exchange(true))
        BackgroundQueue::shared().wake();
}

void waitForBackgroundTasks() {
    BackgroundQueue::shared().waitUntilIdle();
}

} // namespace qlm::sys
