/*
 * A plain value type: the factories and withAlpha return new colours, and nothing here clamps or
 * checks the components.
 */
#pragma once

#include <cstdint>

namespace qlm::ui {

/// An sRGB colour with components from 0 to 1, not premultiplied. Clear by default.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    [[nodiscard]] static constexpr Color gray(double white, double alpha = 1) {
        return {white, white, white, alpha};
    }
    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color rgb(uint32_t value, double alpha = 1) {
        // 0xFF8000 gives red 1, green 128 / 255 or about 0.502, and blue 0; bits above the lowest
        // 24 are ignored.
        return {(value >> 16 & 0xFF) / 255.0, (value >> 8 & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha};
    }
    [[nodiscard]] static constexpr Color white(double alpha = 1) { return gray(1, alpha); }
    [[nodiscard]] static constexpr Color black(double alpha = 1) { return gray(0, alpha); }
    [[nodiscard]] static constexpr Color clear() { return {}; }

    [[nodiscard]] constexpr Color withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }

    // Compares exactly, so two fully transparent colours that differ in red are unequal.
    bool operator==(const Color&) const = default;
};

} // namespace qlm::ui
