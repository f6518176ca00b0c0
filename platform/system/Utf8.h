#pragma once

#include <string_view>

namespace qlm::sys {

/// Whether the bytes are well-formed UTF-8: no stray or missing continuation, no overlong form,
/// no surrogate and nothing beyond U+10FFFF.
[[nodiscard]] bool isUtf8(std::string_view bytes);

} // namespace qlm::sys
