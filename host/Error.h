#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qlm::host {

/// Something the user can put right. Its text is one line that says what would be valid.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text in quotation marks, for a message.
[[nodiscard]] inline std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

} // namespace qlm::host
