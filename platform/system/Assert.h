#pragma once

namespace qlm::sys {

/// Reports a broken precondition on standard error and ends the process.
[[noreturn]] void assertionFailed(const char* expression, const char* function, const char* file, int line);

} // namespace qlm::sys

/// Checks a precondition, in release builds too.
#define QLM_ASSERT(expression) QLM_ASSERT_AS(expression, #expression)

/// The same, reported in other words.
#define QLM_ASSERT_AS(expression, text)                                                                      \
    ((expression) ? void() : ::qlm::sys::assertionFailed(text, __func__, __FILE__, __LINE__))
