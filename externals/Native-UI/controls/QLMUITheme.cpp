/*
 * Holds the two themes and the one flag that says which is current, and finds fonts and textures
 * with a fallback at each step. A theme is built on first use, loading its background and icon
 * font, and then kept, so switching only flips the flag and posts the notification. Icon fonts are
 * derived from the current theme's font at the size asked for, while text fonts are looked up by
 * name.
 */
#include "externals/Native-UI/controls/QLMUITheme.h"

#include <algorithm>

#include "platform/system/Bundle.h"
#include "platform/system/Notifications.h"

namespace qlm {
namespace {

using ui::Color;

constexpr std::string_view kIconFontName = "QLM-Icons-Regular";
constexpr double kIconFontSize = 22;

bool gIsDark = false;

/// A bundle that has lost the image gets a flat colour, on which the window is still readable.
ui::Paint texture(std::string_view name, std::string_view extension, double pixelsPerPoint, Color flat) {
    const auto file = sys::Bundle::own().resource(name, extension);
    const ui::Image image = file ? ui::Image::fromFile(*file, pixelsPerPoint) : ui::Image();
    return image ? ui::Paint::tiled(image) : ui::Paint(flat);
}

} // namespace

const QLMUITheme& QLMUITheme::theme() {
    return gIsDark ? dark() : light();
}

const QLMUITheme& QLMUITheme::light() {
    // Built once, at the first call, so references to it stay valid through later switches.
    static const QLMUITheme theme{
        .textColor = Color::gray(0.1),
        .subtleTextColor = Color::gray(0.75),
        .symbolColor = Color::gray(0.2),
        .backgroundColor = Color::white(),
        .backgroundPattern = texture("noised-ottoman", "png", 2, Color::gray(0.95)),
        .interiorBorderColor = Color::black(0.2),
        .useSpecifiedForeground = true,
        .iconFont = ExternalFontNamed(kIconFontName, kIconFontSize),
        .invertLabels = false,
    };
    return theme;
}

const QLMUITheme& QLMUITheme::dark() {
    static const QLMUITheme theme{
        .textColor = Color::white(),
        .subtleTextColor = Color::gray(0.2),
        .symbolColor = Color::gray(0.5),
        .backgroundColor = Color::black(),
        .backgroundPattern = texture("noise_dark", "png", 2, Color::gray(0.1)),
        .interiorBorderColor = Color::white(0.3),
        .useSpecifiedForeground = true,
        .iconFont = ExternalFontNamed(kIconFontName, kIconFontSize),
        .invertLabels = true,
    };
    return theme;
}

const QLMUITheme& QLMUITheme::toggleThemeForWindow(const ui::Window* window) {
    // The flag changes before the notification goes out, so an observer that asks for the current
    // theme gets the new one.
    gIsDark = !gIsDark;
    sys::postNotification(QLMUIThemeUpdatedNotification, window);
    return theme();
}

ui::Font QLMUITheme::safeFontWithName(std::string_view name, double size) {
    const auto font = ui::Font::named(name, size);
    return font ? *font : ui::Font::system(size);
}

ui::Font QLMUITheme::textFontOfSize(double size) {
    return safeFontWithName("HelveticaNeue-Medium", size);
}

ui::Font QLMUITheme::unitFontOfSize(double size) {
    return safeFontWithName("HelveticaNeue-CondensedBold", size);
}

ui::Font QLMUITheme::italicFontOfSize(double size) {
    return safeFontWithName("HelveticaNeue-Italic", size);
}

ui::Font QLMUITheme::appropriateFontForValue(std::string_view value, double size, double iconSize) const {
    return isASCII(value) ? textFontOfSize(size) : iconFontOfSize(iconSize != 0 ? iconSize : size);
}

ui::Paint QLMUITheme::newBackgroundPattern() {
    static const ui::Paint pattern = texture("noised-ottoman-single-res", "jpg", 1, Color::gray(0.95));
    return pattern;
}

ui::Font ExternalFontNamed(std::string_view name, double size) {
    // This runs while a theme is being built, so it must not ask for the current theme: that could
    // re-enter the same static initialization. The text font it falls back to needs no theme.
    const auto file = sys::Bundle::own().resource(name, "otf");
    const auto font = file ? ui::Font::fromFile(*file, size) : std::nullopt;
    return font ? *font : QLMUITheme::textFontOfSize(size);
}

bool isASCII(std::string_view text) {
    // Empty text counts as ASCII. The byte is taken as unsigned because a signed one from 0x80 up
    // would be negative and pass the test.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

} // namespace qlm
