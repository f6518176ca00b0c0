#pragma once

#include "host/cli/SoundReader.h"
#include "platform/audio/MirroredRing.h"

#include <exception>
#include <thread>

namespace qlm::host {

/// A sound file, over and over. A thread of its own reads ahead, so the audio thread never meets the disk.
class SoundLoop {
public:
    /// `reader` outlives the loop. Throws Error if the start of the file is damaged.
    explicit SoundLoop(SoundReader& reader);

    /// Audio thread: the next frames, or silence if the disk has fallen behind. `right` is as long as
    /// `left`; a mono file feeds both.
    void take(std::span<float> left, std::span<float> right);

    [[nodiscard]] bool hasFailed() const { return mHasFailed; }
    /// Throws the Error that has ended the reading, if one has.
    void check() const;

private:
    void keepFilled(const std::stop_token& stop);
    void fill();

    SoundReader& mReader;
    /// One for each channel of the file.
    std::vector<std::unique_ptr<audio::MirroredRing>> mRings;
    std::exception_ptr mFailure;
    std::atomic<bool> mHasFailed{false};
    std::jthread mThread;
};

} // namespace qlm::host
