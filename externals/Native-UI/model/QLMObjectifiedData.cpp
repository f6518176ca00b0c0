/*
 * Converts property list values into the model's numbers, colours, borders and channel layouts,
 * with a fallback in place of an error.
 */
#include "externals/Native-UI/model/QLMObjectifiedData.h"

#include <charconv>
#include <limits>

#include "platform/system/Numbers.h"

namespace qlm::objectify {

float real(const sys::PropertyList& value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped while still a double, because converting a number beyond float's range is undefined;
    // 1e300 becomes the largest float.
    return static_cast<float>(std::clamp(value.number(), -kLargest, kLargest));
}

ui::Color color(const sys::PropertyList& value) {
    constexpr int kHexadecimal = 16;
    std::string_view digits = value.string();
    if (digits.starts_with('#'))
        digits.remove_prefix(1);
    uint32_t rgb = 0;
    // from_chars accepts no "#", hence the removal above. Text without a leading hexadecimal digit
    // leaves rgb at 0, which is black.
    std::from_chars(digits.data(), digits.data() + digits.size(), rgb, kHexadecimal);
    return ui::Color::rgb(rgb);
}

QLMBorderSpec border(const sys::PropertyList& value) {
    QLMBorderSpec edges{};
    for (size_t edge = 0; edge < edges.size(); ++edge)
        edges[edge] = value.at(edge).integer() != 0;
    return edges;
}

QLMChannelLayout channelLayout(const sys::PropertyList& value) {
    return {sys::truncated<uint32_t>(value.at(0).number()), sys::truncated<uint32_t>(value.at(1).number())};
}

std::vector<std::string> strings(const sys::PropertyList& value) {
    return list(value, [](const sys::PropertyList& entry) { return entry.string(); });
}

} // namespace qlm::objectify
