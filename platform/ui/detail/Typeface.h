#pragma once

#include <QPainterPath>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qlm::ui {

/// Turns strings into outlines. Lengths are in ems, with y upwards from the baseline.
/// A typeface lives as long as the process and holds on to nothing of the window system's.
class Typeface {
public:
    struct Line {
        QPainterPath outline;
        double advance = 0;
    };

    [[nodiscard]] static const Typeface& system();
    /// Null for an unknown name, or a file that holds no font.
    [[nodiscard]] static const Typeface* named(std::string_view name);
    [[nodiscard]] static const Typeface* fromFile(const std::filesystem::path& file);

    Typeface(std::string name, double ascent, double lineHeight);
    virtual ~Typeface() = default;

    [[nodiscard]] const std::string& name() const { return mName; }
    [[nodiscard]] double ascent() const { return mAscent; }
    [[nodiscard]] double lineHeight() const { return mLineHeight; }

    /// Sets UTF-8 text on one line, from the origin.
    [[nodiscard]] Line set(const std::string& text) const;

private:
    [[nodiscard]] virtual Line shape(const QString& text) const = 0;

    std::string mName;
    double mAscent;
    double mLineHeight;
    mutable std::unordered_map<std::string, Line> mRecentLines;
};

} // namespace qlm::ui
