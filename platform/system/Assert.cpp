/*
 * Prints the failed check, then aborts: SIGABRT ends the process without running destructors or
 * atexit handlers.
 */
#include "platform/system/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace qlm::sys {

void assertionFailed(const char* expression, const char* function, const char* file, int line) {
    std::fprintf(stderr, "Assertion failed: (%s), function %s, file %s, line %d.\n", expression, function,
                 file, line);
    std::abort();
}

} // namespace qlm::sys
