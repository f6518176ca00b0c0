#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text. The host's locale has no say in any of these.

namespace qlm::sys {

/// With exactly `decimals` digits after the point, as "%.Nf" writes it.
[[nodiscard]] std::string formatFixed(double value, int decimals);

/// The shortest text without an exponent that reads back as `value`.
[[nodiscard]] std::string formatShortest(float value);

/// To the seven digits that a float holds, as "%.7g" writes it.
[[nodiscard]] std::string formatSignificant(float value);

/// The finite number that the whole of `text` spells, with an optional sign.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);

/// The finite number that `text` begins with after any white space; 0 when there is none.
[[nodiscard]] double leadingNumber(std::string_view text);

/// The whole number that `text` begins with after any white space, held to the type's range; 0 when there is
/// none.
[[nodiscard]] int32_t leadingInteger(std::string_view text);

/// `value` cut towards zero and held to the type's range; 0 for NaN. A plain cast is undefined for those.
template <typename Integer = int32_t>
[[nodiscard]] constexpr Integer truncated(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

} // namespace qlm::sys
