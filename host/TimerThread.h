#pragma once

#include "host/Instance.h"

#include <thread>

namespace qlm::host {

/// Ticks an instance's timers in real time for as long as it lives. The first tick is over by the time
/// it has been made; the rest run on a thread of its own.
class TimerThread {
public:
    explicit TimerThread(Instance& instance);

private:
    std::jthread mThread;
};

} // namespace qlm::host
