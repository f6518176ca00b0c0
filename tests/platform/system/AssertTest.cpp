/*
 * Checks that a failed assertion ends the process and reports where it happened.
 */
#include "platform/system/Assert.h"

#include <gtest/gtest.h>

namespace qlm::sys {
namespace {

// The assertion must stay exactly two lines below this one.
constexpr int kAssertingLine = __LINE__ + 2;
void needsStereo(int channels) {
    QLM_ASSERT(channels == 2);
}

TEST(AssertDeathTest, NamesExpressionFunctionFileAndLine) {
    needsStereo(2);
    EXPECT_DEATH(needsStereo(1),
                 "channels == 2.*needsStereo.*AssertTest.cpp, line " + std::to_string(kAssertingLine));
}

} // namespace
} // namespace qlm::sys
