#pragma once

#include "host/Instance.h"
#include "host/cli/SoundLoop.h"

#include <array>
#include <string>

namespace qlm::host {

/// Runs an instance in real time for as long as it lives: out of the default sound device or, if there is
/// none that will do, by the clock with nobody listening.
class Playback {
public:
    /// The instance hears `source`, or silence if that is null. Both outlive the playback.
    Playback(Instance& instance, SoundLoop* source, uint32_t blockFrames);

    /// Why nothing can be heard; empty if a device is playing.
    [[nodiscard]] const std::string& deviceProblem() const { return mDeviceProblem; }

private:
    using Buffers = std::array<std::array<float, kMaxBlockFrames>, 2>;
    struct DeviceCloser {
        void operator()(void* stream) const;
    };

    /// Returns what went wrong, if anything did.
    std::string startDevice();
    void followClock(const std::stop_token& stop);
    /// Audio thread.
    void processBlock(float* const* outputs);

    Instance& mInstance;
    SoundLoop* mSource;
    uint32_t mBlockFrames;
    Buffers mInput{};
    std::string mDeviceProblem;
    std::unique_ptr<void, DeviceCloser> mStream;
    std::jthread mClockThread;
};

} // namespace qlm::host
