#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>

#include "externals/Native-UI/model/QLMParameterTypes.h"
#include "platform/system/PropertyList.h"

/// How the model's objects read their dictionaries. Whatever is absent or of another type reads as zero or
/// empty.
namespace qlm::objectify {

/// Always finite.
[[nodiscard]] float real(const sys::PropertyList& value);
/// From six hexadecimal digits with an optional "#".
[[nodiscard]] ui::Color color(const sys::PropertyList& value);
[[nodiscard]] QLMBorderSpec border(const sys::PropertyList& value);
/// From a pair [in, out].
[[nodiscard]] QLMChannelLayout channelLayout(const sys::PropertyList& value);
[[nodiscard]] std::vector<std::string> strings(const sys::PropertyList& value);

/// What `read` makes of each entry of an array.
template <typename Reader>
[[nodiscard]] auto list(const sys::PropertyList& value, Reader read) {
    std::vector<std::invoke_result_t<Reader, const sys::PropertyList&>> items;
    items.reserve(value.array().size());
    for (const sys::PropertyList& entry : value.array())
        items.push_back(read(entry));
    return items;
}

/// Like `list`, for a key whose absence means something else than an empty array.
template <typename Reader>
[[nodiscard]] auto optionalList(const sys::PropertyList& value, Reader read) {
    return value.isPresent() ? std::optional(list(value, read)) : std::nullopt;
}

/// The enumerator at the place of the text in `names`, matched exactly; otherwise the first.
template <typename Enum>
[[nodiscard]] Enum enumeration(const sys::PropertyList& value,
                               std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, std::string_view(value.string()));
    return found == names.end() ? Enum{} : static_cast<Enum>(found - names.begin());
}

} // namespace qlm::objectify
