#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace qlm::ui {

class Typeface;

/// A typeface at a size in points. Cheap to make and to copy: each typeface is loaded once.
/// Characters that the typeface lacks are taken from the system's.
class Font {
public:
    /// The system font at 13 points.
    Font();

    [[nodiscard]] static Font system(double size);
    /// Knows "HelveticaNeue" and its "-Medium", "-Bold", "-Italic" and "-CondensedBold".
    [[nodiscard]] static std::optional<Font> named(std::string_view name, double size);
    /// From an OpenType file, which is not registered with the system.
    [[nodiscard]] static std::optional<Font> fromFile(const std::filesystem::path& file, double size);

    /// The name it was asked for by, or its file's name without the extension.
    [[nodiscard]] std::string_view name() const;
    [[nodiscard]] double size() const { return mSize; }
    [[nodiscard]] Font withSize(double size) const { return {*mTypeface, size}; }

    /// From the top of a line down to its baseline, in whole points.
    [[nodiscard]] double ascent() const;
    /// In whole points: one and a half times the size for a named font, the file's own otherwise.
    [[nodiscard]] double lineHeight() const;

    [[nodiscard]] const Typeface& typeface() const { return *mTypeface; }

    bool operator==(const Font&) const = default;

private:
    Font(const Typeface& typeface, double size) : mTypeface(&typeface), mSize(size) {}

    const Typeface* mTypeface;
    double mSize;
};

} // namespace qlm::ui
