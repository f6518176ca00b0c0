/*
 * Keeps a line of text as a list of runs; the restyling calls change a copy, and measuring adds up
 * the runs.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/detail/Typeface.h"

namespace qlm::ui {

Text::Text(std::string string, Font font, Color color, double strokePercent)
    : mRuns{{std::move(string), font, color, strokePercent}} {}

Text& Text::append(const Text& other) {
    // Copied first so that a text can be appended to itself: inserting a vector's own range into
    // it is not allowed.
    const std::vector<Run> added = other.mRuns;
    mRuns.insert(mRuns.end(), added.begin(), added.end());
    return *this;
}

Text Text::withFont(Font font) const {
    Text copy = *this;
    for (Run& run : copy.mRuns)
        run.font = font;
    return copy;
}

Text Text::withColor(Color color) const {
    Text copy = *this;
    for (Run& run : copy.mRuns)
        run.color = color;
    return copy;
}

std::string Text::string() const {
    std::string whole;
    for (const Run& run : mRuns)
        whole += run.string;
    return whole;
}

Size Text::size() const {
    Size size;
    for (const Run& run : mRuns) {
        // Advances are per unit of font size: 2.5 at size 12 adds 30. Widths add up, while the
        // height is the largest.
        size.width += run.font.size() * run.font.typeface().set(run.string).advance;
        size.height = std::max(size.height, run.font.lineHeight());
    }
    return size;
}

} // namespace qlm::ui
