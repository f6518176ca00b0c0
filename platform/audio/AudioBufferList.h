#pragma once

#include <array>
#include <cstdint>

namespace qlm {

/// Samples that somebody else owns: one channel, or several interleaved.
struct AudioBuffer {
    uint32_t mNumberChannels = 0;
    float* mData = nullptr;
};

/// The buffers of one side of a mono or stereo plug-in.
struct AudioBufferList {
    uint32_t mNumberBuffers = 0;
    std::array<AudioBuffer, 2> mBuffers{};
};

/// When a block is heard. The engine only passes a pointer to it along, which may be null.
struct AudioTimeStamp;

} // namespace qlm
