#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qlm::host {

/// Without the white space at either end.
[[nodiscard]] std::string_view trimmed(std::string_view text);

/// Whether two texts differ in nothing but the case of ASCII letters.
[[nodiscard]] bool sameIgnoringCase(std::string_view a, std::string_view b);

/// The texts that `describe` makes of the items, with commas between them.
template <typename Describe = std::identity>
[[nodiscard]] std::string listed(const auto& items, Describe describe = {}) {
    std::string text;
    for (const auto& item : items)
        text.append(text.empty() ? "" : ", ").append(std::invoke(describe, item));
    return text;
}

} // namespace qlm::host
