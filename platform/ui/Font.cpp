/*
 * Pairs a size with a typeface that `Typeface` looks up or loads, and scales its proportions into
 * whole-point metrics. A font keeps just a pointer, so the typeface must outlive it.
 */
#include "platform/ui/Font.h"

#include <cmath>

#include "platform/ui/detail/Typeface.h"

namespace qlm::ui {
namespace {

constexpr double kSystemFontSize = 13;

} // namespace

Font::Font() : Font(Typeface::system(), kSystemFontSize) {}

Font Font::system(double size) {
    return {Typeface::system(), size};
}

std::optional<Font> Font::named(std::string_view name, double size) {
    const Typeface* typeface = Typeface::named(name);
    return typeface ? std::optional(Font(*typeface, size)) : std::nullopt;
}

std::optional<Font> Font::fromFile(const std::filesystem::path& file, double size) {
    const Typeface* typeface = Typeface::fromFile(file);
    return typeface ? std::optional(Font(*typeface, size)) : std::nullopt;
}

std::string_view Font::name() const {
    return mTypeface->name();
}

double Font::ascent() const {
    // The typeface answers in fractions of the size: 0.95 at 13 points gives 12.35, hence 12.
    return std::round(mSize * mTypeface->ascent());
}

double Font::lineHeight() const {
    return std::round(mSize * mTypeface->lineHeight());
}

} // namespace qlm::ui
