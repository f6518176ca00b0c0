#include "tests/support/RealTimeGuard.h"

#include "platform/system/Assert.h"

#include <cerrno>
#include <ostream>

#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>

// A function that the program defines takes the place of the C library's for every library and bundle in
// the process.
#define QLM_INTERPOSE extern "C" [[gnu::visibility("default")]] QLM_UNCHECKED

// These run before a sanitizer has started, and inside it.
#define QLM_UNCHECKED [[gnu::no_sanitize("address", "thread", "undefined")]]

namespace {

constinit thread_local bool gWatching = false;
constinit thread_local qlm::test::RealTimeViolations gSeen;

QLM_UNCHECKED void noteAllocation() {
    gSeen.allocations += gWatching;
}

QLM_UNCHECKED void noteFree(const volatile void* memory) {
    gSeen.frees += gWatching && memory;
}

} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer has a heap of its own, and calls these on every use of it.
QLM_INTERPOSE void __sanitizer_malloc_hook(const volatile void*, size_t) {
    noteAllocation();
}

QLM_INTERPOSE void __sanitizer_free_hook(const volatile void* memory) {
    noteFree(memory);
}

#else

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* memory);
}

QLM_INTERPOSE void* malloc(size_t size) noexcept {
    noteAllocation();
    return __libc_malloc(size);
}

QLM_INTERPOSE void* calloc(size_t count, size_t size) noexcept {
    noteAllocation();
    return __libc_calloc(count, size);
}

QLM_INTERPOSE void* realloc(void* memory, size_t size) noexcept {
    noteAllocation();
    return __libc_realloc(memory, size);
}

QLM_INTERPOSE void* memalign(size_t alignment, size_t size) noexcept {
    noteAllocation();
    return __libc_memalign(alignment, size);
}

QLM_INTERPOSE void* aligned_alloc(size_t alignment, size_t size) noexcept {
    return memalign(alignment, size);
}

QLM_INTERPOSE int posix_memalign(void** memory, size_t alignment, size_t size) noexcept {
    *memory = memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}

QLM_INTERPOSE void free(void* memory) noexcept {
    noteFree(memory);
    __libc_free(memory);
}

#endif

QLM_INTERPOSE int pthread_mutex_lock(pthread_mutex_t* mutex) noexcept {
    // Not a guarded static, whose initialisation could itself take a lock.
    using Lock = int (*)(pthread_mutex_t*);
    static constinit Lock next = nullptr;
    Lock lock = __atomic_load_n(&next, __ATOMIC_RELAXED);
    if (!lock) {
        lock = reinterpret_cast<Lock>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
        __atomic_store_n(&next, lock, __ATOMIC_RELAXED);
    }
    gSeen.locks += gWatching;
    return lock(mutex);
}

namespace qlm::test {

RealTimeGuard::RealTimeGuard() {
    QLM_ASSERT(!gWatching);
    gSeen = {};
    gWatching = true;
}

RealTimeGuard::~RealTimeGuard() {
    gWatching = false;
}

RealTimeViolations RealTimeGuard::violations() const {
    return gSeen;
}

std::ostream& operator<<(std::ostream& stream, const RealTimeViolations& violations) {
    return stream << violations.allocations << " allocations, " << violations.frees << " frees, "
                  << violations.locks << " locks";
}

} // namespace qlm::test
