/*
 * Maps one memory file twice in a row, so a run of bytes that passes the end of the first copy
 * goes on in the second, which is the start of the same memory. The head and tail stay within the
 * first copy, and the fill is the difference of two running totals. Creation first consults two
 * process-wide counters, through which a test makes it fail.
 */
#include "platform/audio/MirroredRing.h"

#include "platform/system/Assert.h"

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

namespace qlm::audio {
namespace {

std::atomic<size_t> gFailuresLeft{0};
std::atomic<size_t> gSuccessesFirst{0};

/// Counts one down, if it is above 0, and says whether it was.
bool takeOne(std::atomic<size_t>& counter) {
    size_t left = counter;
    // A failed exchange reloads `left`, so the loop tries again with the current value or stops at
    // 0.
    while (left > 0 && !counter.compare_exchange_weak(left, left - 1)) {
    }
    return left > 0;
}

/// True if a test has this mapping fail.
bool takeFailure() {
    // Successes are used up only while failures are pending: with a count of 1 after 2, two calls
    // pass, the third fails and the fourth passes.
    if (gFailuresLeft == 0 || takeOne(gSuccessesFirst))
        return false;
    return takeOne(gFailuresLeft);
}

/// The pages are faulted in here, so that the audio thread never has to.
bool mapAt(std::byte* address, size_t length, int file) {
    return mmap(address, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED | MAP_POPULATE, file, 0) !=
           MAP_FAILED;
}

std::byte* mapTwice(int file, size_t length) {
    // Reserving both halves at once makes them adjacent, and MAP_FIXED then replaces only pages of
    // this reservation.
    void* reserved = mmap(nullptr, 2 * length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (reserved == MAP_FAILED)
        return nullptr;
    auto* memory = static_cast<std::byte*>(reserved);
    if (ftruncate(file, static_cast<off_t>(length)) == 0 && mapAt(memory, length, file) &&
        mapAt(memory + length, length, file))
        return memory;
    munmap(reserved, 2 * length);
    return nullptr;
}

} // namespace

std::unique_ptr<MirroredRing> MirroredRing::create(size_t capacity) {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Whole pages, one at least: with pages of 4096 bytes, 5000 becomes 8192 and 0 becomes 4096.
    const size_t length = (std::max<size_t>(capacity, 1) + page - 1) / page * page;

    if (takeFailure())
        return nullptr;
    const int file = memfd_create("qlm-ring", MFD_CLOEXEC);
    if (file < 0)
        return nullptr;
    std::byte* memory = mapTwice(file, length);
    // The mappings keep the memory alive without the descriptor.
    close(file);
    return memory ? std::make_unique<MirroredRing>(memory, length, capacity) : nullptr;
}

MirroredRing::ScopedMappingFailure::ScopedMappingFailure(size_t count, size_t after)
    : mOuterCount(gFailuresLeft.exchange(count)), mOuterAfter(gSuccessesFirst.exchange(after)) {}

MirroredRing::ScopedMappingFailure::~ScopedMappingFailure() {
    gFailuresLeft = mOuterCount;
    gSuccessesFirst = mOuterAfter;
}

MirroredRing::~MirroredRing() {
    munmap(mMemory, 2 * mLength);
}

void MirroredRing::produce(size_t bytes) {
    QLM_ASSERT_AS(bytes <= freeSpace(), "buffer->fillCount <= buffer->length");
    advance(mHead, mProduced, bytes);
}

void MirroredRing::consume(size_t bytes) {
    QLM_ASSERT_AS(bytes <= fillCount(), "buffer->fillCount >= 0");
    advance(mTail, mConsumed, bytes);
}

void MirroredRing::advance(size_t& position, std::atomic<size_t>& count, size_t bytes) const {
    position += bytes;
    // One subtraction is enough, as `bytes` is at most the capacity, which is at most mLength.
    if (position >= mLength)
        position -= mLength;
    // Only this side writes this count, so it can load it relaxed. The release pairs with the
    // acquire in fillCount(), so the other side sees the bytes before the count that covers them.
    count.store(count.load(std::memory_order_relaxed) + bytes, std::memory_order_release);
}

} // namespace qlm::audio
