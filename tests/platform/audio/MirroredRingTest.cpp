/*
 * Tests the ring buffer's failure to map memory and its use by one producer and one consumer
 * thread. The producer writes a known byte pattern at the head while the consumer compares it at
 * the tail, and both yield between rounds.
 */
#include "platform/audio/MirroredRing.h"

#include <gtest/gtest.h>

#include <thread>

namespace qlm::audio {
namespace {

TEST(MirroredRing, ReportsMemoryThatCannotBeMapped) {
    EXPECT_EQ(MirroredRing::create(size_t{1} << 60), nullptr);

    // Makes the next two mappings fail, so the third create() must succeed again.
    const MirroredRing::ScopedMappingFailure nextTwoFail(2);
    EXPECT_EQ(MirroredRing::create(1), nullptr);
    EXPECT_EQ(MirroredRing::create(1), nullptr);
    EXPECT_NE(MirroredRing::create(1), nullptr);
}

TEST(MirroredRingThreads, HandsOverEveryByteInOrder) {
    constexpr size_t kTotal = 200000;
    // The period of 251 shares no factor with a page: data displaced by 4096 bytes would differ by
    // 80.
    const auto byteAt = [](size_t position) { return static_cast<std::byte>(position % 251); };
    const auto ring = MirroredRing::create(3000);
    ASSERT_TRUE(ring);

    const std::jthread producer([&] {
        for (size_t sent = 0; sent < kTotal; std::this_thread::yield()) {
            const size_t count = std::min({ring->freeSpace(), kTotal - sent, size_t{777}});
            for (size_t i = 0; i < count; ++i)
                ring->head()[i] = byteAt(sent++);
            ring->produce(count);
        }
    });

    size_t wrong = 0;
    for (size_t received = 0; received < kTotal; std::this_thread::yield()) {
        const size_t count = ring->fillCount();
        for (size_t i = 0; i < count; ++i)
            wrong += ring->tail()[i] != byteAt(received++);
        ring->consume(count);
    }
    EXPECT_EQ(wrong, 0u);
}

} // namespace
} // namespace qlm::audio
