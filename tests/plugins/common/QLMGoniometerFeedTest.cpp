/*
 * Appends two-channel blocks to a feed built once with its ring and once while memory mapping is
 * made to fail, and checks that only the first publishes scope pointers and a nonzero frame count.
 */
#include "plugins/common/QLMGoniometerFeed.h"

#include "platform/audio/MirroredRing.h"

#include <gtest/gtest.h>

#include <optional>

namespace qlm {
namespace {

TEST(QLMGoniometerFeed, WithoutItsRingItAnnouncesNothingBlockAfterBlock) {
    constexpr uint32_t kFrames = 1024;
    for (const bool hasMemory : {true, false}) {
        SCOPED_TRACE(hasMemory ? "with its ring" : "without");
        const auto store = QLMMeterStore::create(kScopeSlotCount);
        std::optional<QLMGoniometerFeed> feed;
        {
            // Its scope ends once the feed is built, so the failure is in force for the
            // constructor and not for the appends below.
            std::optional<audio::MirroredRing::ScopedMappingFailure> noMemory;
            if (!hasMemory)
                noMemory.emplace();
            feed.emplace(kFrames, 48000, *store);
        }

        QLMMeteringResult meters{.mMeters = store->slots()};
        const QLMAudioBuffer<float> block(2, kFrames);
        // The window takes the samples after the first block; the ring holds two.
        for (const auto& [consumed, held] : {std::pair(0, 1), std::pair(1, 1), std::pair(0, 2)}) {
            meters.setValue(kScopeConsumed, static_cast<float>(consumed));
            feed->append(block, kFrames, meters);
            EXPECT_EQ(meters.pointer(kScopeLeft) != nullptr, hasMemory);
            EXPECT_EQ(meters.pointer(kScopeRight) != nullptr, hasMemory);
            // The expected counts with a ring are 1024, 1024 and 2048; without one the count stays
            // 0 for each block.
            EXPECT_EQ(meters.value(kScopeFrames), hasMemory ? held * kFrames : 0);
        }
        feed->clear();
    }
}

} // namespace
} // namespace qlm
