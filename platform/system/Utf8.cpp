/*
 * Walks the bytes one sequence at a time, taking the length from the leading ones of the first
 * byte and rebuilding the code point to check its range.
 */
#include "platform/system/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace qlm::sys {

bool isUtf8(std::string_view bytes) {
    constexpr std::array<char32_t, 5> kLowestByLength{0, 0, 0x80, 0x800, 0x10000};
    while (!bytes.empty()) {
        const auto lead = static_cast<uint8_t>(bytes.front());
        const auto ones = static_cast<size_t>(std::countl_one(lead));
        const size_t length = ones == 0 ? 1 : ones;
        if (ones == 1 || length >= kLowestByLength.size() || length > bytes.size())
            return false;

        char32_t code = lead & (0x7FU >> ones);
        for (const char byte : bytes.substr(1, length - 1)) {
            if ((byte & 0xC0) != 0x80)
                return false;
            code = code << 6 | (byte & 0x3F);
        }
        // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it fails as overlong.
        if (code < kLowestByLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

} // namespace qlm::sys
