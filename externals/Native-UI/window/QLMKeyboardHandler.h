#pragma once

#include "externals/Native-UI/window/QLMSettingsText.h"
#include "externals/Native-UI/window/QLMUndoRedoStack.h"
#include "platform/ui/Event.h"

namespace qlm {

class QLMGenericUI;
class QLMParameterControl;

/// Turns keys into actions on the window: shortcuts, arrow steps, typed numbers, taps, Tab and Escape. It
/// keeps the undo history. An answer of false leaves the key to the host.
class QLMKeyboardHandler {
public:
    explicit QLMKeyboardHandler(QLMGenericUI& ui) : mUI(ui) {}

    bool handleKeyDownEvent(const ui::KeyEvent& event);
    bool handlePerformKeyEquivalent(const ui::KeyEvent& event);
    void clearNumberBuffer() { mNumberBuffer.clear(); }

    [[nodiscard]] QLMUndoRedoStack& undoRedoStack() { return mUndoRedoStack; }
    bool keyboardShortcutUndo();
    bool keyboardShortcutRedo();

    /// The present settings as a link.
    [[nodiscard]] std::string currentParametersURLEncoded() const;
    /// False, changing nothing, if the text is no link.
    bool applyURLEncodedPreset(std::string_view text);
    bool keyboardShortcutHandleCopy();

private:
    bool handleShortcut(char32_t character);
    bool keyboardShortcutHandlePaste();
    bool keyboardShortcutOpenManual();
    bool keyboardShortcutTogglePower();
    bool applyUndoRedoStackValues(const std::optional<QLMUndoSnapshot>& snapshot);
    [[nodiscard]] std::vector<QLMSetting> cellSettings() const;

    bool appendToNumberBuffer(char character);
    bool deleteLastCharacterInNumberBuffer();
    bool sendCompletedNumberBuffer();
    void showNumberBuffer();

    [[nodiscard]] QLMParameterControl* focusedCell() const;
    bool tabToNextControlWithDirection(int direction);
    [[nodiscard]] QLMParameterControl* adjacentParameterControl(const QLMParameterControl& cell,
                                                                int direction) const;
    [[nodiscard]] ptrdiff_t tabOrderLength() const;
    [[nodiscard]] QLMParameterControl* nextInTabOrder(ptrdiff_t from, int direction, ptrdiff_t skipped) const;
    bool escapeFocusedControl();

    QLMGenericUI& mUI;
    std::string mNumberBuffer;
    QLMUndoRedoStack mUndoRedoStack;
};

} // namespace qlm
