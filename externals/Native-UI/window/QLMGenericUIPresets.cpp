// Presets, the A/B comparison and undo.

#include "externals/Native-UI/window/QLMGenericUI.h"

#include "platform/system/Numbers.h"

#include <algorithm>

namespace qlm {
namespace {

/// Seconds without a change after which the settings count as settled.
constexpr double kSettleTime = 0.5;
// Follows each value, with the preset number last and unterminated: values 0, 1 and 0.5 with
// preset 2 are saved as "0;1;0.5;2".
constexpr char kABSeparator = ';';

} // namespace

float QLMGenericUI::currentPreset() const {
    const QLMParameterControl* cell = mPresetBar.presetControl();
    return cell ? cell->floatValue() : 0;
}

// Sends the values stored under the preset cell's number, matched by codesafeName. Wildcard
// parameters and names the preset lacks keep their value. A number with no value set sends no
// values, but the preset change is still reported.
void QLMGenericUI::presetUpdated() {
    if (!mConfig.presets())
        return;
    if (const auto* values = mConfig.presets()->presetValueSetForValue(sys::truncated(currentPreset()))) {
        for (const QLMParameterControl* cell : mCells) {
            const QLMParameter& parameter = cell->parameter();
            if (const auto value = values->find(parameter.codesafeName);
                value != values->end() && !parameter.presetWildcard)
                notifyParameter(parameter.pid, static_cast<float>(value->second));
        }
    }
    if (!mDrawers->isPresetsVisible())
        bringParameterControlIntoFocus(mPresetBar.presetControl());
    notifyPresetChange();
}

void QLMGenericUI::notifyPresetChange() {
    if (!mConfig.presets())
        return;
    const int64_t index = sys::truncated(currentPreset());
    mDrawers->presets()->presetSelected(index);
    if (mDelegate)
        mDelegate->didUpdateCurrentPresetToValueNamed(*this, mConfig.presets()->presetNameForValue(index),
                                                      index);
    schedulePresetCheck(); // The host echoes nothing if the settings were this preset's already.
}

// Sets the number in the preset cell and sends no parameter values; presetUpdated is what applies
// them.
void QLMGenericUI::lastSavedPresetWasKeyed(int64_t index) {
    if (QLMParameterControl* cell = mPresetBar.presetControl())
        cell->setFloatValue(static_cast<float>(index));
}

void QLMGenericUI::lastSavedPresetWasNamed(std::string_view name) {
    if (const int64_t index = mConfig.presets() ? mConfig.presets()->presetKeyForPresetName(name) : 0)
        lastSavedPresetWasKeyed(index);
}

void QLMGenericUI::requestPresetNamed(std::string_view name) {
    lastSavedPresetWasNamed(name);
    presetUpdated();
}

void QLMGenericUI::schedulePresetCheck() {
    // checkPresetDirtyState dereferences the presets without a test of its own, so this condition
    // has to stay.
    if (mConfig.presets())
        mPendingPresetCheck = sys::callAfter(kSettleTime, [this] { checkPresetDirtyState(); });
}

/// A cell matches a stored number if it reads the same to the seven digits that a float holds.
void QLMGenericUI::checkPresetDirtyState() {
    QLMPresets::ValueSet current;
    for (const QLMParameterControl* cell : mCells)
        if (!cell->parameter().presetWildcard)
            current[cell->parameter().codesafeName] =
                sys::leadingNumber(sys::formatSignificant(cell->floatValue()));

    // The sets are compared whole, so a name found in just one of them makes the preset dirty as
    // well as a differing number. So does an index that has no stored set.
    const auto* preset = mConfig.presets()->presetValueSetForValue(sys::truncated(currentPreset()));
    mPresetBar.setDirty(!preset || *preset != current);
}

/// Every press switches, even one on the letter that is active.
void QLMGenericUI::changeTriggeredByButton(QLMABControl& control, QLMABButton button) {
    // The exchange flips the slot and yields the old one: from 0, mABState becomes 1 and left is
    // 0.
    const int32_t left = std::exchange(mABState, 1 - mABState);
    // Must come before the notifications below, which overwrite mValues.
    mABValues[left] = {mValues.all(), currentPreset()};
    // With a copy, the slot being entered takes over what was just stored, so
    // notifyChangedParameters finds no difference to send.
    if (button == QLMABButton::kCopy)
        mABValues[mABState] = mABValues[left];
    control.updatePosition(mABState, button == QLMABButton::kCopy);

    const ABSlot& slot = mABValues[mABState];
    notifyChangedParameters(slot.values);
    // The cell is set first because notifyPresetChange reads the index back from it.
    lastSavedPresetWasKeyed(sys::truncated(slot.preset));
    notifyPresetChange();
    bringParameterControlIntoFocus(&control);

    std::string settings;
    for (const float value : mABValues[left].values)
        settings += sys::formatSignificant(value) + kABSeparator;
    if (mDelegate)
        mDelegate->wantsToSaveAlternateState(*this, left,
                                             settings + sys::formatSignificant(mABValues[left].preset));
}

void QLMGenericUI::restoreABState(int32_t state, std::string_view settings) {
    if (state != 0 && state != 1)
        return;
    ABSlot& slot = mABValues[state];
    size_t start = 0;
    // Runs one pass beyond the values, for the preset. With three parameters, "0;1;0.5;2" fills
    // indexes 0 to 2, and index 3, which has no value, takes 2 as the preset. A shorter text
    // leaves the rest of the slot as it was.
    for (int64_t index = 0; index <= std::ssize(slot.values) && start <= settings.size(); ++index) {
        // With no separator left, find gives npos and min turns it into the text's length; start
        // then passes the end and stops the loop.
        const size_t end = std::min(settings.find(kABSeparator, start), settings.size());
        const auto number = static_cast<float>(sys::leadingNumber(settings.substr(start, end - start)));
        if (mValues.has(index))
            slot.values[index] = coerceParameter(mConfig.table(), index, number);
        else
            slot.preset = number;
        start = end + 1;
    }
    // The saved slot is the one that was left, so the other one is active.
    undoRedoABState(1 - state);
    potentiallySaveToUndoRedoStack();
}

// Moves the letter alone; the caller deals with the values.
void QLMGenericUI::undoRedoABState(int32_t state) {
    if (std::exchange(mABState, state) != state)
        mPresetBar.ab().updatePosition(state, false);
}

void QLMGenericUI::potentiallySaveToUndoRedoStack() {
    // While an undo or redo is being applied the stack is locked, so the values it sends do not
    // become a new snapshot. A snapshot that was due is dropped too.
    mSnapshotIsDue = !mKeyboard.undoRedoStack().locks();
    if (mSnapshotIsDue)
        mPendingSnapshot = sys::callAfter(kSettleTime, [this] { saveParametersToUndoRedoStack(); });
}

void QLMGenericUI::saveParametersToUndoRedoStack() {
    // Undo and redo call this early to store a waiting change; the timer then finds the flag
    // cleared and pushes nothing twice.
    if (!std::exchange(mSnapshotIsDue, false))
        return;
    mKeyboard.undoRedoStack().pushNew({mValues.all(), static_cast<uint32_t>(mABState)});
    syncUndoRedoButtonsToStackState();
}

void QLMGenericUI::syncUndoRedoButtonsToStackState() {
    mPresetBar.undo().setButtonEnabled(mKeyboard.undoRedoStack().canUndo());
    mPresetBar.redo().setButtonEnabled(mKeyboard.undoRedoStack().canRedo());
}

} // namespace qlm
