/*
 * Turns key presses into cell edits, focus moves and window commands. Plain keys collect a typed
 * number, which is shown in the focused cell and takes effect on Return or Tab; arrows and Command
 * shortcuts take a separate path. Parameter changes go through the window, either by way of the
 * cell or by notifyParameter, so the host hears of them. Undo and redo first store any waiting
 * change, then lock the stack while a snapshot is applied. The handlers return whether the key was
 * used.
 */
#include "externals/Native-UI/window/QLMKeyboardHandler.h"

#include "externals/Native-UI/window/QLMGenericUI.h"
#include "platform/system/Bundle.h"
#include "platform/ui/Desktop.h"

#include <algorithm>

namespace qlm {

bool QLMKeyboardHandler::handleKeyDownEvent(const ui::KeyEvent& event) {
    const char32_t c = event.character;
    // Characters are tested before the named keys. A minus sign counts only as the first
    // character; later it falls through and goes unused here.
    if ((c == '-' && mNumberBuffer.empty()) || c == 'k' || c == ',' || c == '.' || (c >= '0' && c <= '9'))
        return appendToNumberBuffer(static_cast<char>(c));
    if (c == 'j' || c == 'f')
        return focusedCell() && focusedCell()->tap();

    switch (event.key) {
    case ui::Key::kReturn:
        return sendCompletedNumberBuffer();
    case ui::Key::kTab:
        return tabToNextControlWithDirection(event.modifiers.shift ? -1 : 1);
    case ui::Key::kGrave:
        return tabToNextControlWithDirection(-1);
    case ui::Key::kDelete:
        return deleteLastCharacterInNumberBuffer();
    case ui::Key::kEscape:
        return escapeFocusedControl();
    default:
        return false;
    }
}

bool QLMKeyboardHandler::handlePerformKeyEquivalent(const ui::KeyEvent& event) {
    // Arrows are handled with or without Command. Shift is tested first, so Shift and Command
    // together give the coarse step.
    if (event.isArrow()) {
        using enum QLMGranularityType;
        QLMParameterControl* control = focusedCell();
        return control && control->incrementWithArrow(event.key, event.modifiers.shift     ? kCoarse
                                                                 : event.modifiers.command ? kFine
                                                                                           : kDefault);
    }
    return !event.isNumericPad && event.modifiers.command && !event.modifiers.control &&
           handleShortcut(event.character);
}

// Case matters: 'z' undoes, while 'Z' redoes, as 'y' does.
bool QLMKeyboardHandler::handleShortcut(char32_t character) {
    switch (character) {
    case 'a':
        return mUI.toggleAdvancedDrawer();
    case 'c':
        return keyboardShortcutHandleCopy();
    case 'm':
        return keyboardShortcutOpenManual();
    case 'n': // Swallowed, so that it does not start a new session in the host.
        return true;
    case 'o':
        return keyboardShortcutTogglePower();
    case 'p':
        return mUI.togglePresetsDrawer();
    case 'r':
        // Both calls are needed: the first puts 0 in the preset cell, the second reads it from
        // there and sends that preset's values.
        mUI.lastSavedPresetWasKeyed(0);
        mUI.presetUpdated();
        return true;
    case 't':
        mUI.toggleUITheme();
        return true;
    case 'v':
        return keyboardShortcutHandlePaste();
    case 'y':
    case 'Z':
        return keyboardShortcutRedo();
    case 'z':
        return keyboardShortcutUndo();
    default:
        return false;
    }
}

bool QLMKeyboardHandler::keyboardShortcutOpenManual() {
    if (const auto manual =
            sys::Bundle::own().resource(mUI.config().metadata().classPrefix + "_Manual", "pdf"))
        ui::openFile(*manual);
    // The key counts as used even if the bundle has no manual to open.
    return true;
}

bool QLMKeyboardHandler::keyboardShortcutTogglePower() {
    mUI.notifyParameter(QLMGenericUI::kPowerPid, mUI.isProcessing() ? 0 : 1);
    return true;
}

bool QLMKeyboardHandler::keyboardShortcutUndo() {
    // A change made within the last half second may not be on the stack yet. Storing it now makes
    // it the state that undo steps back from.
    mUI.saveParametersToUndoRedoStack();
    return applyUndoRedoStackValues(mUndoRedoStack.undo());
}

bool QLMKeyboardHandler::keyboardShortcutRedo() {
    mUI.saveParametersToUndoRedoStack();
    return applyUndoRedoStackValues(mUndoRedoStack.redo());
}

bool QLMKeyboardHandler::applyUndoRedoStackValues(const std::optional<QLMUndoSnapshot>& snapshot) {
    // Done before the snapshot is tested, since the stack may have just gained an entry even if
    // there is nothing to step to.
    mUI.syncUndoRedoButtonsToStackState();
    if (snapshot) {
        // notifyChangedParameters stores each value, which would ask for a new snapshot; the lock
        // turns that request down. It must be released after the last change, or later edits would
        // not be recorded.
        mUndoRedoStack.setLocks(true);
        mUI.notifyChangedParameters(snapshot->values);
        mUI.undoRedoABState(static_cast<int32_t>(snapshot->abState));
        mUndoRedoStack.setLocks(false);
    }
    return true;
}

std::vector<QLMSetting> QLMKeyboardHandler::cellSettings() const {
    std::vector<QLMSetting> settings;
    // The settings point at the cells' own parameters, so they must not outlive the cells.
    for (const QLMParameterControl* cell : mUI.parameterControls())
        settings.push_back({&cell->parameter(), cell->floatValue()});
    return settings;
}

std::string QLMKeyboardHandler::currentParametersURLEncoded() const {
    return encodeSettingsText(mUI.config().metadata(), cellSettings());
}

bool QLMKeyboardHandler::applyURLEncodedPreset(std::string_view text) {
    const auto settings = decodeSettingsText(text, mUI.config(), cellSettings());
    // Text that cannot be decoded is rejected before any value is sent, so a failed paste changes
    // nothing.
    if (!settings)
        return false;
    for (const auto& [parameter, value] : *settings)
        mUI.notifyParameter(parameter->pid, value);
    return true;
}

bool QLMKeyboardHandler::keyboardShortcutHandleCopy() {
    ui::setClipboardText(currentParametersURLEncoded());
    return true;
}

bool QLMKeyboardHandler::keyboardShortcutHandlePaste() {
    const auto text = ui::clipboardText();
    // An empty clipboard or foreign text gives false, which leaves the key unused.
    return text && applyURLEncodedPreset(*text);
}

bool QLMKeyboardHandler::appendToNumberBuffer(char character) {
    // Each separator is allowed once, but the two are counted apart: "1,000.5" can be typed, a
    // second point cannot.
    const bool repeatsSeparator =
        (character == '.' || character == ',') && mNumberBuffer.find(character) != std::string::npos;
    // A 'k' closes the number, so after "2k" just deleting, sending or clearing is possible.
    if (mNumberBuffer.ends_with('k') || repeatsSeparator)
        return false;
    mNumberBuffer += character;
    showNumberBuffer();
    return true;
}

bool QLMKeyboardHandler::deleteLastCharacterInNumberBuffer() {
    if (mNumberBuffer.empty())
        return false;
    mNumberBuffer.pop_back();
    showNumberBuffer();
    return true;
}

void QLMKeyboardHandler::showNumberBuffer() {
    // This changes the cell's displayed text alone; the parameter keeps its value until the number
    // is sent.
    if (QLMParameterControl* control = focusedCell())
        control->setTransientStringValue(mNumberBuffer);
}

bool QLMKeyboardHandler::sendCompletedNumberBuffer() {
    QLMParameterControl* control = focusedCell();
    if (!control)
        return false;
    // Tried before the buffer is looked at, so Return flips a boolean cell with nothing typed.
    if (control->toggleBooleanControl())
        return true;
    if (mNumberBuffer.empty())
        return false;
    // The exchange empties the buffer before the cell acts on the text, so nothing called from
    // there sees the old digits.
    control->setStringValue(std::exchange(mNumberBuffer, {}));
    return true;
}

/// The A/B control can hold the focus too, but no key reaches it: each of its answers would switch the
/// comparison.
QLMParameterControl* QLMKeyboardHandler::focusedCell() const {
    return dynamic_cast<QLMParameterControl*>(mUI.focusedControl());
}

bool QLMKeyboardHandler::tabToNextControlWithDirection(int direction) {
    // Tab sends a typed number before moving on. The test matters because
    // sendCompletedNumberBuffer would flip a boolean cell.
    if (auto* control = mUI.focusedControl(); control && control->acceptsTransientStringBuffers())
        sendCompletedNumberBuffer();
    // With nothing focused, neither branch runs and Tab is still swallowed.
    if (const QLMParameterControl* cell = focusedCell())
        mUI.bringParameterControlIntoFocus(adjacentParameterControl(*cell, direction));
    else if (mUI.focusedControl()) // the A/B control: Tab leads back to the cells, from either end
        mUI.bringParameterControlIntoFocus(
            nextInTabOrder(direction > 0 ? -1 : tabOrderLength(), direction, 0));
    // Otherwise a number that was not sent would carry over to the newly focused cell.
    clearNumberBuffer();
    return true;
}

/// The next enabled cell of the area that is showing, round the tab order.
QLMParameterControl* QLMKeyboardHandler::adjacentParameterControl(const QLMParameterControl& cell,
                                                                  int direction) const {
    const QLMNames& order = mUI.config().metadata().tabOrder;
    const auto own = std::ranges::find(order, cell.parameter().codesafeName);
    // A cell missing from the tab order has no neighbour, and Tab then clears the focus.
    if (own == order.end())
        return nullptr;
    return nextInTabOrder(own - order.begin(), direction, 1);
}

ptrdiff_t QLMKeyboardHandler::tabOrderLength() const {
    return std::ssize(mUI.config().metadata().tabOrder);
}

/// The first enabled cell of the area that is showing after place `from` of the tab order, going round it
/// but leaving out the last `skipped` places, which is where it started.
QLMParameterControl* QLMKeyboardHandler::nextInTabOrder(ptrdiff_t from, int direction,
                                                        ptrdiff_t skipped) const {
    const QLMNames& order = mUI.config().metadata().tabOrder;
    // With the power off there is no cell to go to, so Tab clears the focus.
    if (!mUI.isProcessing())
        return nullptr;

    const auto area = mUI.isAdvancedDrawerVisible() ? QLMClumpType::kAdvanced : QLMClumpType::kNormal;
    const ptrdiff_t count = std::ssize(order);
    // With five places, going forward from 3 and skipping one, this tries 4, 0, 1, 2 and stops
    // short of 3. From outside the order, -1 going forward starts at 0 and 5 going back starts at
    // 4. Adding count keeps the index from turning negative, and an empty order never reaches the
    // modulo.
    for (ptrdiff_t step = 1; step <= count - skipped; ++step) {
        QLMParameterControl* next =
            mUI.parameterControlWithCodename(order[(from + count + direction * step) % count]);
        // Names without a cell, disabled cells and cells of the other area are stepped over.
        if (next && !next->primaryControl().isDisabled() && next->parameter().clump->clumpType == area)
            return next;
    }
    return nullptr;
}

bool QLMKeyboardHandler::escapeFocusedControl() {
    clearNumberBuffer();
    // Escape works in stages: the first press drops the typed number and the focus, and the next,
    // with nothing focused, closes the drawers.
    if (!mUI.focusedControl())
        return mUI.hideAllDrawers();
    mUI.bringParameterControlIntoFocus(nullptr);
    return true;
}

} // namespace qlm
