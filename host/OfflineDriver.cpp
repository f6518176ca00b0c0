#include "host/OfflineDriver.h"

#include "platform/system/BackgroundQueue.h"

#include <cmath>

namespace qlm::host {

OfflineDriver::OfflineDriver(Instance& instance)
    : mInstance(instance),
      mFramesPerTick(static_cast<uint64_t>(std::ceil(kTimerSeconds * instance.sampleRate()))) {}

void OfflineDriver::process(std::span<const float* const> inputs, std::span<float* const> outputs,
                            uint32_t frames) {
    if (mPosition >= mNextTick) {
        mInstance.tickTimers();
        mNextTick = mPosition + mFramesPerTick;
    }
    mInstance.process(inputs, outputs, frames);
    sys::waitForBackgroundTasks();

    // Settings reach the processing with the first block, so only now can it say what they cost.
    if (mPosition == 0)
        mInstance.tickTimers();
    mPosition += frames;
}

} // namespace qlm::host
