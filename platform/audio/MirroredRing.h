#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace qlm::audio {

/// A ring of bytes for one producer and one consumer. Its memory is mapped twice, back to back, so whatever
/// it holds, and its free space, are each one unbroken run.
class MirroredRing {
public:
    /// Null if the memory cannot be mapped.
    [[nodiscard]] static std::unique_ptr<MirroredRing> create(size_t capacity);

    /// For tests: while one lives, the next `count` calls of `create` after the next `after`, in any thread,
    /// fail as if the system had no memory to map. By default every call does.
    class ScopedMappingFailure {
    public:
        explicit ScopedMappingFailure(size_t count = SIZE_MAX, size_t after = 0);
        ~ScopedMappingFailure();
        ScopedMappingFailure(const ScopedMappingFailure&) = delete;
        ScopedMappingFailure& operator=(const ScopedMappingFailure&) = delete;

    private:
        size_t mOuterCount; ///< what an enclosing one has left
        size_t mOuterAfter;
    };

    /// Takes over a mapping that `create` has made.
    MirroredRing(std::byte* memory, size_t length, size_t capacity)
        : mMemory(memory), mLength(length), mCapacity(capacity) {}
    ~MirroredRing();
    MirroredRing(const MirroredRing&) = delete;
    MirroredRing& operator=(const MirroredRing&) = delete;

    [[nodiscard]] size_t fillCount() const {
        return mProduced.load(std::memory_order_acquire) - mConsumed.load(std::memory_order_acquire);
    }
    [[nodiscard]] size_t freeSpace() const { return mCapacity - fillCount(); }

    /// Where the producer writes next.
    [[nodiscard]] std::byte* head() const { return mMemory + mHead; }
    /// The oldest byte held. The whole capacity can be read from here without leaving the mapping.
    [[nodiscard]] std::byte* tail() const { return mMemory + mTail; }

    void produce(size_t bytes);
    void consume(size_t bytes);
    void clear() { consume(fillCount()); }

private:
    void advance(size_t& position, std::atomic<size_t>& count, size_t bytes) const;

    std::byte* mMemory;
    size_t mLength; ///< of one of the two mappings: the capacity in whole pages
    size_t mCapacity;
    size_t mHead = 0;
    size_t mTail = 0;
    // Bytes so far. Each side writes only its own count, which is far cheaper than adding to a common one.
    std::atomic<size_t> mProduced{0};
    std::atomic<size_t> mConsumed{0};
};

} // namespace qlm::audio
