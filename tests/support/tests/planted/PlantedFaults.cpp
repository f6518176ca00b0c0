// A module that does what an audio thread must not, to be loaded as a bundle is.
#include <memory>
#include <mutex>

namespace {

struct alignas(128) Aligned {};

std::unique_ptr<int> gPlain;
std::unique_ptr<Aligned> gAligned;
std::mutex gMutex;

} // namespace

#pragma GCC visibility push(default)
extern "C" {

void allocateTwice() {
    gPlain = std::make_unique<int>();
    gAligned = std::make_unique<Aligned>();
}

void freeTwice() {
    gPlain.reset();
    gAligned.reset();
}

void lockOnce() {
    const std::scoped_lock lock(gMutex);
}
}
#pragma GCC visibility pop
