/*
 * Gathers stereo output in a ring and announces it through the meter slots, as a pointer to each
 * channel's samples and their number. The window answers by setting a flag, upon which the next
 * append starts over from an empty ring; without an answer the oldest samples give way to new
 * ones.
 */
#include "plugins/common/QLMGoniometerFeed.h"

#include "platform/system/Clock.h"

#include <cmath>
#include <new>

namespace qlm {
namespace {

constexpr double kSlowestFrameRate = 30;

/// Null if its memory cannot be had.
std::shared_ptr<QLMCircularBuffer<float>> makeScope(uint32_t capacity) {
    try {
        return std::make_shared<QLMCircularBuffer<float>>(2, capacity, false);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

uint32_t QLMGoniometerFeed::capacityFor(uint32_t maxFrames, double sampleRate) {
    // Rounded up to whole blocks, so that a full block fits at any rate: 48000 Hz in blocks of 512
    // gives 3.125, hence 4 blocks or 2048 frames.
    return static_cast<uint32_t>(std::ceil(sampleRate / kSlowestFrameRate / maxFrames)) * maxFrames;
}

QLMGoniometerFeed::QLMGoniometerFeed(uint32_t maxFrames, double sampleRate, QLMMeterStore& store)
    : mScope(makeScope(capacityFor(maxFrames, sampleRate))) {
    store.keepAlive(mScope);
    store.slots()[kScopeLeft] = store.slots()[kScopeRight] = nullptr;
}

void QLMGoniometerFeed::append(const QLMAudioBuffer<float>& block, uint32_t frames,
                               QLMMeteringResult& meters) {
    if (meters.value(kScopeConsumed) == 1) {
        clear();
        meters.setValue(kScopeConsumed, 0);
    }
    meters.mTimestamp = sys::monotonicTicks();
    if (!mScope)
        return; // the slots stay null

    // With 1900 of 2048 frames held, a block of 512 finds room for 148, so 364 held frames are
    // dropped first.
    if (const uint32_t room = mScope->capacity() - mScope->fill(); frames > room)
        mScope->consume(frames - room);
    mScope->fillAndTap(block, frames, false);
    meters.setValue(kScopeFrames, static_cast<float>(mScope->fill()));
    meters.setPointer(kScopeLeft, mScope->held(0).data());
    meters.setPointer(kScopeRight, mScope->held(1).data());
}

} // namespace qlm
