#pragma once

#include "platform/ui/Geometry.h"

namespace qlm::ui {

/// The modifier keys held. On a PC keyboard Command is Ctrl, Option is Alt and Control is Super.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool option = false;
    bool command = false;

    friend constexpr Modifiers operator|(Modifiers a, Modifiers b) {
        return {a.shift || b.shift, a.control || b.control, a.option || b.option, a.command || b.command};
    }
    bool operator==(const Modifiers&) const = default;
};

inline constexpr Modifiers kShift{.shift = true};
inline constexpr Modifiers kControl{.control = true};
inline constexpr Modifiers kOption{.option = true};
inline constexpr Modifiers kCommand{.command = true};

enum class MouseButton { kPrimary, kSecondary };

struct MouseEvent {
    Point locationInWindow;
    Modifiers modifiers;
    MouseButton button = MouseButton::kPrimary;
    int clickCount = 1;
};

struct ScrollEvent : MouseEvent {
    /// Points from a precise device, lines from a wheel. Positive scrolls towards the top or left.
    double deltaX = 0;
    double deltaY = 0;
    bool isPrecise = false;
    bool isDirectionInverted = false;
    /// The fingers have just come down on a precise device.
    bool beginsGesture = false;
};

enum class Key {
    kCharacter, ///< any key that is told by `KeyEvent::character` alone
    kReturn,    ///< Return, or Enter on the keypad
    kTab,
    kGrave,  ///< the key left of 1, whatever is printed on it
    kDelete, ///< the key that erases backwards
    kEscape,
    kUp,
    kDown,
    kLeft,
    kRight,
};

struct KeyEvent {
    Key key = Key::kCharacter;
    /// What the key types with no modifier but Shift; 0 if it types nothing.
    char32_t character = 0;
    Modifiers modifiers;
    /// Set for the keypad's keys and for the arrows.
    bool isNumericPad = false;

    [[nodiscard]] constexpr bool isArrow() const { return key >= Key::kUp; }
};

enum class Cursor { kArrow, kResizeLeftRight, kResizeUpDown };

} // namespace qlm::ui
