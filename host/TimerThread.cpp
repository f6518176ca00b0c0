/*
 * Ticks once on the constructor's own thread, then after each pause of `kTimerSeconds` until the
 * destructor of `mThread` requests a stop and joins, so the instance must outlive this object.
 */
#include "host/TimerThread.h"

#include <chrono>

namespace qlm::host {

TimerThread::TimerThread(Instance& instance) {
    instance.tickTimers();
    mThread = std::jthread([&instance](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(kTimerSeconds));
            instance.tickTimers();
        }
    });
}

} // namespace qlm::host
