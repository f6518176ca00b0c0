#pragma once

#include <atomic>
#include <functional>

namespace qlm::sys {

/// Work that the audio thread can hand to the process's one background thread.
/// Make and destroy it on another thread; declare it after whatever its work touches. An exception that
/// leaves the work is logged, and ends only that run.
class BackgroundTask {
public:
    explicit BackgroundTask(std::function<void()> work);
    /// Waits for a run in progress and cancels one that has not begun.
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    /// Asks for a run that begins after this call and sees what was written before it.
    /// Requests made before a run begins share that run. Wait-free, and allocates nothing.
    void enqueue();

private:
    friend class BackgroundQueue;

    std::function<void()> mWork;
    std::atomic<bool> mRequested{false};
};

/// Returns when no background task is waiting or running. Not for the audio thread or a task's own work.
void waitForBackgroundTasks();

} // namespace qlm::sys
