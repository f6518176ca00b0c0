#pragma once

#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

namespace qlm::ui {

enum class Alignment { kLeft, kCenter, kRight };

/// One line of attributed text: runs of UTF-8, each in its own font and colour, on one baseline.
class Text {
public:
    struct Run {
        std::string string;
        Font font;
        Color color = Color::black();
        /// Emboldens the glyphs by stroking them too, with a pen of this percentage of the font size.
        double strokePercent = 0;

        bool operator==(const Run&) const = default;
    };

    Text() = default;
    Text(std::string string, Font font, Color color, double strokePercent = 0);

    Text& append(const Text& other);
    /// A copy with every run in that font, or in that colour.
    [[nodiscard]] Text withFont(Font font) const;
    [[nodiscard]] Text withColor(Color color) const;

    [[nodiscard]] const std::vector<Run>& runs() const { return mRuns; }
    [[nodiscard]] std::string string() const;

    /// The advance of the line, and the tallest line height among the runs.
    [[nodiscard]] Size size() const;

    bool operator==(const Text&) const = default;

private:
    std::vector<Run> mRuns;
};

} // namespace qlm::ui
