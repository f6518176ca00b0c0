#include "platform/ui/DisplayLink.h"

#include <cmath>
#include <utility>

#include "platform/system/RunLoop.h"

namespace qlm::ui {

DisplayLink::DisplayLink(std::function<void(double)> onFrame) : mOnFrame(std::move(onFrame)) {}

void DisplayLink::start() {
    if (std::exchange(mIsRunning, true))
        return;
    // Rounded down to whole ticks, so that every second holds all of its frames.
    const double period = std::floor(1 / kRefreshRate / sys::kSecondsPerTick) * sys::kSecondsPerTick;
    mFrames = sys::callEvery(period, [onFrame = mOnFrame] { onFrame(1 / kRefreshRate); });
}

void DisplayLink::stop() {
    mIsRunning = false;
    mFrames.cancel();
}

} // namespace qlm::ui
