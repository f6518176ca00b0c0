#pragma once

#include <string_view>

#include "platform/ui/Font.h"
#include "platform/ui/Paint.h"

namespace qlm {

namespace ui {
class Window;
}

/// Posted about the window in which the theme was switched.
inline constexpr std::string_view QLMUIThemeUpdatedNotification = "QLMUIThemeUpdatedNotification";

/// The colours, background and fonts of every view. There are two, light and dark, and all windows of
/// a bundle share the current one: ask `theme()` at the moment of drawing. Main thread only.
struct QLMUITheme {
    /// The current theme; light until it is toggled.
    [[nodiscard]] static const QLMUITheme& theme();
    [[nodiscard]] static const QLMUITheme& light();
    [[nodiscard]] static const QLMUITheme& dark();
    /// Makes the other theme current, posts `QLMUIThemeUpdatedNotification` and returns the new theme.
    static const QLMUITheme& toggleThemeForWindow(const ui::Window* window);

    /// The named font, or the system's if there is none of that name.
    [[nodiscard]] static ui::Font safeFontWithName(std::string_view name, double size);
    /// For values and names.
    [[nodiscard]] static ui::Font textFontOfSize(double size);
    /// For units that have no glyph.
    [[nodiscard]] static ui::Font unitFontOfSize(double size);
    /// For a value that no longer matches its name.
    [[nodiscard]] static ui::Font italicFontOfSize(double size);
    [[nodiscard]] ui::Font iconFontOfSize(double size) const { return iconFont.withSize(size); }
    /// The text font for ASCII. For anything else the icon font, at `iconSize` unless that is 0.
    [[nodiscard]] ui::Font appropriateFontForValue(std::string_view value, double size,
                                                   double iconSize) const;

    /// The colour to write in where the configuration asks for `specified`.
    [[nodiscard]] ui::Color foregroundGivenSpecified(ui::Color specified) const {
        return useSpecifiedForeground ? specified : textColor;
    }

    /// The texture of a raised button, the same in both themes.
    [[nodiscard]] static ui::Paint newBackgroundPattern();

    ui::Color textColor;
    ui::Color subtleTextColor;
    /// Slider tracks and their cue symbols.
    ui::Color symbolColor;
    ui::Color backgroundColor;
    ui::Paint backgroundPattern;
    ui::Color interiorBorderColor;
    bool useSpecifiedForeground = true;
    ui::Font iconFont;
    /// Label images are drawn with their colours inverted.
    bool invertLabels = false;
};

/// The font in the bundle's file `name`.otf; the text font if that cannot be read.
[[nodiscard]] ui::Font ExternalFontNamed(std::string_view name, double size);

/// Whether `text` is set in the text font; anything else is taken for glyphs of the icon font.
[[nodiscard]] bool isASCII(std::string_view text);

} // namespace qlm
