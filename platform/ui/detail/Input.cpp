/*
 * Translates Qt's mouse, wheel and key events into the layer's own event types. Positions are
 * flipped so that y grows upwards from the window's bottom, which is why those conversions need
 * its height. The mouse, wheel and key conversions share one mapping of modifiers, and the key
 * conversion may return nothing.
 */
#include "platform/ui/detail/Input.h"

#include <algorithm>
#include <array>

namespace qlm::ui {
namespace {

/// The key left of 1, as X11 and Wayland both number it.
constexpr quint32 kGraveScanCode = 49;
constexpr double kLinesPerWheelStep = 3;
/// Qt's codes below this one are Unicode characters, letters in upper case.
constexpr int kFirstFunctionKey = Qt::Key_Escape;

constexpr std::array<std::pair<int, Key>, 10> kNamedKeys{{
    {Qt::Key_Return, Key::kReturn},
    {Qt::Key_Enter, Key::kReturn},
    {Qt::Key_Tab, Key::kTab},
    {Qt::Key_Backtab, Key::kTab},
    {Qt::Key_Backspace, Key::kDelete},
    {Qt::Key_Escape, Key::kEscape},
    {Qt::Key_Up, Key::kUp},
    {Qt::Key_Down, Key::kDown},
    {Qt::Key_Left, Key::kLeft},
    {Qt::Key_Right, Key::kRight},
}};

constexpr std::array<int, 7> kModifierKeys{Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,    Qt::Key_AltGr,
                                           Qt::Key_Meta,  Qt::Key_Super_L, Qt::Key_Super_R};

} // namespace

// Qt's Control flag becomes command and its Meta flag becomes control, so shortcuts tested against
// `command` answer to Qt's Control.
Modifiers fromQt(Qt::KeyboardModifiers modifiers) {
    return {.shift = modifiers.testFlag(Qt::ShiftModifier),
            .control = modifiers.testFlag(Qt::MetaModifier),
            .option = modifiers.testFlag(Qt::AltModifier),
            .command = modifiers.testFlag(Qt::ControlModifier)};
}

/// A position names the top left corner of a pixel, which after the flip would lie just outside it.
Point fromQt(QPointF position, double height) {
    constexpr double kIntoPixel = 1.0 / 64;
    // In a window 600 high, y = 0 becomes 599.984375, still inside; without the shift it would be
    // 600.
    return {position.x(), height - position.y() - kIntoPixel};
}

MouseEvent fromQt(const QMouseEvent& event, double height) {
    // A button other than the right one counts as primary, and a click count is never above 2.
    return {fromQt(event.position(), height), fromQt(event.modifiers()),
            event.button() == Qt::RightButton ? MouseButton::kSecondary : MouseButton::kPrimary,
            event.type() == QEvent::MouseButtonDblClick ? 2 : 1};
}

ScrollEvent fromQt(const QWheelEvent& event, double height) {
    const bool isPrecise = !event.pixelDelta().isNull();
    // Without a pixel delta the wheel's angle is turned into lines: one step of 120 gives 120 * 3
    // / 120 = 3.
    const QPointF delta =
        isPrecise ? QPointF(event.pixelDelta())
                  : QPointF(event.angleDelta()) * kLinesPerWheelStep / QWheelEvent::DefaultDeltasPerStep;
    return {{fromQt(event.position(), height), fromQt(event.modifiers())},
            delta.x(),
            delta.y(),
            isPrecise,
            event.inverted(),
            event.phase() == Qt::ScrollBegin};
}

std::optional<KeyEvent> fromQt(const QKeyEvent& event) {
    const int code = event.key();
    if (std::ranges::count(kModifierKeys, code) > 0)
        return std::nullopt;

    KeyEvent key{.modifiers = fromQt(event.modifiers())};
    if (code < kFirstFunctionKey) {
        const auto upper = static_cast<char32_t>(code);
        // Qt reports letters in upper case whatever Shift does, so `A` without Shift becomes `a`.
        key.character = key.modifiers.shift ? upper : QChar::toLower(upper);
    }
    const auto* const named = std::ranges::find(kNamedKeys, code, &std::pair<int, Key>::first);
    if (named != kNamedKeys.end())
        key.key = named->second;
    else if (event.nativeScanCode() == kGraveScanCode)
        key.key = Key::kGrave;
    // Arrow keys count as numeric pad keys even when Qt does not flag them so.
    key.isNumericPad = key.isArrow() || event.modifiers().testFlag(Qt::KeypadModifier);
    return key;
}

} // namespace qlm::ui
