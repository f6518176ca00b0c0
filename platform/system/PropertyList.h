#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qlm::sys {

/// One value of a property list: absent, a boolean, a number, a text, an array or a dictionary.
/// Reading it as something that it is not gives zero or nothing, so look-ups can be chained.
class PropertyList {
public:
    using Array = std::vector<PropertyList>;
    /// In the order of the file.
    using Dictionary = std::vector<std::pair<std::string, PropertyList>>;

    PropertyList() = default;
    PropertyList(bool value) : mValue(value) {}
    PropertyList(int value) : mValue(static_cast<double>(value)) {}
    PropertyList(double value) : mValue(value) {}
    PropertyList(const char* value) : mValue(std::string(value)) {}
    PropertyList(std::string value) : mValue(std::move(value)) {}
    PropertyList(Array value) : mValue(std::move(value)) {}
    PropertyList(Dictionary value) : mValue(std::move(value)) {}

    /// From the XML or the binary form; absent when that is malformed.
    [[nodiscard]] static PropertyList parse(std::string_view bytes);
    /// Absent when the file is unreadable or malformed.
    [[nodiscard]] static PropertyList read(const std::filesystem::path& file);

    [[nodiscard]] bool isPresent() const { return !std::holds_alternative<std::monostate>(mValue); }
    [[nodiscard]] bool isArray() const { return std::holds_alternative<Array>(mValue); }
    [[nodiscard]] bool isDictionary() const { return std::holds_alternative<Dictionary>(mValue); }

    /// True for a number other than 0 and for a text that begins with Y, T or such a number.
    [[nodiscard]] bool boolean() const;
    /// Always finite. A boolean counts as 0 or 1, a text as the number it begins with.
    [[nodiscard]] double number() const;
    [[nodiscard]] int64_t integer() const;
    [[nodiscard]] const std::string& string() const;
    [[nodiscard]] const Array& array() const;
    [[nodiscard]] const Dictionary& dictionary() const;

    [[nodiscard]] const PropertyList& operator[](std::string_view key) const;
    [[nodiscard]] const PropertyList& at(size_t index) const;

private:
    template <typename T>
    const T& valueOrEmpty() const;

    std::variant<std::monostate, bool, double, std::string, Array, Dictionary> mValue;
};

} // namespace qlm::sys
