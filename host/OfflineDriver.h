#pragma once

#include "host/Instance.h"

namespace qlm::host {

/// Runs an instance on one thread with nothing left to the machine's speed: its timers tick by audio
/// time, first before the first block, and its background tasks finish between blocks.
class OfflineDriver {
public:
    explicit OfflineDriver(Instance& instance);

    /// One block. After the first, the instance's latency is that of its starting settings.
    void process(std::span<const float* const> inputs, std::span<float* const> outputs, uint32_t frames);

    /// How many frames have been processed.
    [[nodiscard]] uint64_t position() const { return mPosition; }

private:
    Instance& mInstance;
    uint64_t mFramesPerTick;
    uint64_t mPosition = 0;
    uint64_t mNextTick = 0;
};

} // namespace qlm::host
