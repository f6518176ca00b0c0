#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qlm::sys {

/// The bytes that Base64 `text` stands for. Characters outside the alphabet are passed over wherever they
/// stand, "=" among them. A final group of three characters gives two bytes, of two one byte, and of
/// one nothing.
[[nodiscard]] std::vector<uint8_t> decodeBase64(std::string_view text);

} // namespace qlm::sys
