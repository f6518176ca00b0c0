/*
 * Builds on std::to_chars and std::from_chars, formatting into a stack buffer before making the
 * string. The parsers share one routine that takes a number off the front of a view and shortens
 * the view, so a caller can tell whether anything is left over.
 */
#include "platform/system/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace qlm::sys {
namespace {

/// Room for the 309 digits of the largest double, its sign and its decimals.
using Digits = std::array<char, 400>;
// With this limit the longest fixed text is 1 + 309 + 1 + 60 = 371 characters, which fits Digits.
constexpr int kMaxDecimals = 60;
constexpr int kFloatDigits = 7;

std::string_view withoutLeadingSpace(std::string_view text) {
    // For blank text the search gives npos; min turns that into the size, so substr returns an
    // empty view and does not throw.
    return text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
}

/// Takes a finite number off the front of `text`.
std::optional<double> takeNumber(std::string_view& text) {
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1e999" fails with a range error, while "inf" and "nan" parse and are refused here.
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

} // namespace

std::string formatFixed(double value, int decimals) {
    Digits digits;
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed,
                                       std::clamp(decimals, 0, kMaxDecimals));
    return {digits.data(), written.ptr};
}

std::string formatShortest(float value) {
    Digits digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

std::string formatSignificant(float value) {
    Digits digits;
    const auto written =
        std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, kFloatDigits);
    return {digits.data(), written.ptr};
}

std::optional<double> parseNumber(std::string_view text) {
    const auto value = takeNumber(text);
    return text.empty() ? value : std::nullopt;
}

double leadingNumber(std::string_view text) {
    text = withoutLeadingSpace(text);
    return takeNumber(text).value_or(0.0);
}

int32_t leadingInteger(std::string_view text) {
    text = withoutLeadingSpace(text);
    // The text is cut at the first non-digit after the sign, so "12e3" gives 12, not 12000, and
    // "-7.9" gives -7.
    const size_t firstDigit = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    return truncated(leadingNumber(text.substr(0, text.find_first_not_of("0123456789", firstDigit))));
}

} // namespace qlm::sys
