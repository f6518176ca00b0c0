/*
 * Tests number parsing and formatting on edge cases: trailing text, signs, overflow, NaN and digit
 * counts.
 */
#include "platform/system/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qlm::sys {
namespace {

TEST(Numbers, ReadsWholeAndLeadingNumbers) {
    // `whole` is empty unless the entire text is a finite number, while the other two read as far
    // as they can. The integer stops at the exponent, so "2e3" gives 2 and "1e999" gives 1.
    struct Case {
        std::string_view text;
        std::optional<double> whole;
        double leading;
        int32_t integer;
    };
    const Case cases[]{
        {"0.5", 0.5, 0.5, 0},
        {"+12", 12.0, 12.0, 12},
        {" -3.75dB", {}, -3.75, -3},
        {"2e3", 2000, 2000, 2},
        {"0,5", {}, 0.0, 0},
        {"", {}, 0.0, 0},
        {"nan", {}, 0.0, 0},
        {"-inf", {}, 0.0, 0},
        {"+-1", {}, 0.0, 0},
        {"1e999", {}, 0.0, 1},
        {"99999999999", 99999999999.0, 99999999999.0, INT32_MAX},
    };
    for (const auto& [text, whole, leading, integer] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseNumber(text), whole);
        EXPECT_EQ(leadingNumber(text), leading);
        EXPECT_EQ(leadingInteger(text), integer);
    }
    // NaN becomes 0, and values out of range stop at the nearest limit.
    EXPECT_EQ(truncated(NAN), 0);
    EXPECT_EQ(truncated(-1e30), INT32_MIN);
}

TEST(Numbers, WritesFixedAndSignificantDigits) {
    EXPECT_EQ(formatFixed(-3.26, 1), "-3.3");
    // 309 digits, the point and two decimals make 312.
    EXPECT_EQ(formatFixed(1e308, 2).size(), 312u);
    EXPECT_EQ(formatSignificant(1.0f / 3), "0.3333333");
    EXPECT_EQ(formatShortest(200000.0f), "200000");
}

} // namespace
} // namespace qlm::sys
