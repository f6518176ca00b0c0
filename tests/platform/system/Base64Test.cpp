/*
 * Decodes a table of texts and compares the bytes, including texts with missing padding, line
 * breaks and foreign characters.
 */
#include "platform/system/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace qlm::sys {
namespace {

using namespace std::string_view_literals;

// Padding is skipped like other foreign bytes and does not end the text: "Zg==Zg==" reads as
// "ZgZg", whose 24 bits are 66 06 60. A single digit left over, as in "Zm9vY", holds only six bits
// and yields no byte.
TEST(Base64, ReadsTheAlphabetAndPassesOverEveryOtherByte) {
    struct Case {
        std::string_view text;
        std::string_view bytes;
    };
    // The first six are the test vectors of RFC 4648, section 10.
    const Case cases[]{
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg==", "foob"},
        {"Zm9vYmFy", "foobar"},
        {"Zm8", "fo"},
        {"Zm9vYmE", "fooba"},
        {"Zm9vY", "foo"},
        {"Zm9v\n", "foo"},
        {"Zm9v\r\nYmFy\n", "foobar"},
        {" Z\tm9 v", "foo"},
        {"=Zm9v=Ym=Fy==", "foobar"},
        {"Zg==Zg==", "\x66\x06\x60"},
        {"Zm9vYg==Zm9vYg==", "foob\x06\x66\xF6\xF6\x20"},
        {"Zm9v-_.\xC3\xA9\0YmFy"sv, "foobar"},
        {"/+/+", "\xFF\xEF\xFE"},
        {"====", ""},
    };
    for (const auto& [text, bytes] : cases) {
        SCOPED_TRACE(text);
        const std::vector<uint8_t> decoded = decodeBase64(text);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), bytes);
    }
}

} // namespace
} // namespace qlm::sys
