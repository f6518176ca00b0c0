#pragma once

#include "externals/GenericAudio/QLMCircularBuffer.h"
#include "externals/GenericAudio/QLMMeterStore.h"

namespace qlm {

/// The first four meter slots of a product with a goniometer.
enum QLMGoniometerSlot : uint32_t {
    kScopeLeft,     ///< samples, oldest first; null while there are none
    kScopeRight,    ///< likewise
    kScopeFrames,   ///< how many
    kScopeConsumed, ///< the window writes 1 when it has taken them
    kScopeSlotCount,
};

/// Collects the output for the window's goniometer: what has come since the window last looked, up to about a
/// thirtieth of a second. If its memory cannot be had, the slots announce nothing.
class QLMGoniometerFeed {
public:
    QLMGoniometerFeed(uint32_t maxFrames, double sampleRate, QLMMeterStore& store);

    /// The most frames that the slots ever announce.
    [[nodiscard]] static uint32_t capacityFor(uint32_t maxFrames, double sampleRate);

    /// Appends a left/right block, publishes the slots and stamps the time.
    void append(const QLMAudioBuffer<float>& block, uint32_t frames, QLMMeteringResult& meters);
    void clear() {
        if (mScope)
            mScope->clear();
    }

private:
    std::shared_ptr<QLMCircularBuffer<float>> mScope; ///< null without its memory
};

} // namespace qlm
