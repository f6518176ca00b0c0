/*
 * Gathers six bits per character in an accumulator and gives out the oldest eight as soon as that
 * many wait.
 */
#include "platform/system/Base64.h"

namespace qlm::sys {

std::vector<uint8_t> decodeBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const size_t sextet = kAlphabet.find(character);
        if (sextet == std::string_view::npos)
            continue;
        bits = (bits << 6) | static_cast<uint32_t>(sextet);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast drops bits already given out, which stay above the waiting ones. "TQ" makes
            // 19 * 64 + 16 = 1232, and 1232 >> 4 is 77, "M".
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

} // namespace qlm::sys
