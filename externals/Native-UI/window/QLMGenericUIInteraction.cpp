// The keyboard focus, what the cells report, and the buttons.

#include "externals/Native-UI/window/QLMGenericUI.h"

#include "externals/Native-UI/controls/QLMUITheme.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace qlm {
namespace {

constexpr double kInactiveStampAlpha = 0.5;
/// Seconds after which the keyboard is claimed again, from a host that takes it when the window comes up.
constexpr double kReclaimDelay = 0.5;
constexpr ui::Point kModalOffset{10, 20};

// False for null, for a control that is no parameter cell, such as the A/B control, and for a cell
// without a clump, so callers can pass the focused control unchecked.
bool isCellOf(QLMClumpType type, const QLMKeyboardableControlInterface* control) {
    const auto* cell = dynamic_cast<const QLMParameterControl*>(control);
    return cell && cell->parameter().clump && cell->parameter().clump->clumpType == type;
}

} // namespace

void QLMGenericUI::becomeFirstResponder() {
    if (window())
        window()->makeFirstResponder(this);
}

void QLMGenericUI::mouseDown(const ui::MouseEvent&) {
    if (window() && !window()->isKey())
        window()->makeKey();
}

// Keeps the focused control while the window is not key and gives it back afterwards, unless a
// click has already chosen another or its cell sits in an advanced drawer that is now closed.
void QLMGenericUI::windowDidChangeKey(bool isKey) {
    mPowerBox.logoStamp().animateAlpha(isKey ? 1 : kInactiveStampAlpha);
    if (!isKey) {
        // A reclaim still waiting from the last activation would otherwise run after the window
        // has stopped being key.
        mPendingFirstResponder.cancel();
        // Has to be stored before the next call, which sets mFocusedControl to null.
        mWasFocusedControl = mFocusedControl;
        bringParameterControlIntoFocus(nullptr);
        return;
    }
    // The click that made the window key may have chosen a control already.
    const bool inClosedDrawer =
        isCellOf(QLMClumpType::kAdvanced, mWasFocusedControl) && !isAdvancedDrawerVisible();
    if (mWasFocusedControl && !mFocusedControl && !inClosedDrawer)
        bringParameterControlIntoFocus(mWasFocusedControl);
    becomeFirstResponder();
    mPendingFirstResponder = sys::callAfter(kReclaimDelay, [this] { becomeFirstResponder(); });
}

// Null clears the focus. A power box cell is refused outright, and the focus stays where it was.
void QLMGenericUI::bringParameterControlIntoFocus(QLMKeyboardableControlInterface* control) {
    if (isCellOf(QLMClumpType::kPowerBox, control))
        return;
    // The cell of kPowerPid can become mFocusedControl but is not drawn as focused, and the sketch
    // is then told -1.
    const auto isShownFocused = [control](const QLMParameterControl* cell) {
        return cell == control && cell->parameter().pid != kPowerPid;
    };

    // The drawers move first, since opening one clears the focus.
    int64_t focusedPid = -1;
    // Null and controls outside mCells find no match here, so they leave the drawers alone and
    // focusedPid at -1.
    if (const auto cell = std::ranges::find_if(mCells, isShownFocused); cell != mCells.end()) {
        focusedPid = (*cell)->parameter().pid;
        mDrawers->hideVisibleDrawersPresenting(
            isCellOf(QLMClumpType::kAdvanced, control) ? mDrawers->advanced() : nullptr);
    }

    // Every cell is told its state, not just the new one, so the cell that had the focus loses its
    // mark without being looked up.
    mFocusedControl = control;
    for (QLMParameterControl* cell : mCells)
        cell->setFocused(isShownFocused(cell));
    if (QLMParameterControl* presetCell = mPresetBar.presetControl())
        presetCell->setFocused(presetCell == control);
    if (mSketch)
        mSketch->setFocusedPid(focusedPid);
}

// More than a getter: it drops the focus when the focused control and the visible area disagree.
// With the advanced drawer open, a focused cell of a normal clump is cleared and null returned, so
// keys cannot change a cell outside the area on show.
QLMKeyboardableControlInterface* QLMGenericUI::focusedControl() {
    if (mFocusedControl && isCellOf(QLMClumpType::kAdvanced, mFocusedControl) != isAdvancedDrawerVisible())
        bringParameterControlIntoFocus(nullptr);
    return mFocusedControl;
}

void QLMGenericUI::didChangeInteractionState(QLMParameterControl& cell, QLMInteractionState state,
                                             const ui::MouseEvent* event) {
    mKeyboard.clearNumberBuffer();
    const int64_t pid = cell.parameter().pid;
    // The typed number is gone by now, even where this return tells the host nothing: for the
    // preset cell and for a pid without a stored value.
    if (!mDelegate || !mValues.has(pid) || &cell == mPresetBar.presetControl())
        return;

    switch (state) {
    case QLMInteractionState::kBegan:
        mDelegate->beganInteractionWithParameterKeyed(*this, pid, event);
        bringParameterControlIntoFocus(&cell);
        break;
    case QLMInteractionState::kEnded:
        mDelegate->endedInteractionWithParameterKeyed(*this, pid);
        break;
    case QLMInteractionState::kDiscrete:
        mDelegate->discretelyInteractedWithParameterKeyed(*this, pid);
        break;
    }
}

void QLMGenericUI::parameterControlHasRequestedDocumentation(QLMParameterControl& cell) {
    openManualWithExtension("#" + cell.parameter().codesafeName);
}

void QLMGenericUI::parameterControlDidTapMeaninglessly(QLMParameterControl& cell) {
    if (&cell != mPresetBar.presetControl())
        return;
    // Visibility is read before the toggle. If the drawer is open and about to close, the preset
    // cell takes the focus; if it is about to open, the focus is cleared.
    bringParameterControlIntoFocus(mDrawers->isPresetsVisible() ? &cell : nullptr);
    togglePresetsDrawer();
}

void QLMGenericUI::wantsToPerformStaticConversionNamed(QLMParameterControl&, const std::string& name) {
    if (const QLMSketchClass* sketchClass = parameterSketchClass())
        applyCalculatedParameterDictionaryResult(
            sketchClass->performParameterConversion(name, mValues.all()));
}

void QLMGenericUI::wantsToDisplayModal(QLMParameterControl& cell, ui::View& view) {
    // Adds up the origins of the nested views. A cell at (30, 40) in a clump at (100, 0), with the
    // clumps view at (0, 50), puts the modal at (140, 110) once kModalOffset is added.
    const ui::Point inClump =
        cell.frame().origin() + (cell.clumpView() ? cell.clumpView()->frame().origin() : ui::Point{});
    view.setFrame(ui::Rect::at(inClump + mClumpsView.frame().origin() + kModalOffset, view.frame().size()));
    addSubviewBelow(view, &mClumpsView);

    // A press and release at the view's centre act as a click on it. This comes after the view is
    // added, since its window position depends on its place in the hierarchy.
    const ui::MouseEvent click{.locationInWindow = view.convertToWindow(view.bounds().center())};
    view.mouseDown(click);
    view.mouseUp(click);
}

void QLMGenericUI::toggleUITheme() {
    QLMUITheme::toggleThemeForWindow(window());
    if (mDelegate)
        mDelegate->didUpdateInterfacePreference(*this, "theme", 1);
}

void QLMGenericUI::openManualWithExtension(const std::string& extension) const {
    ui::openURL(baseURLForPluginVersion(mConfig.metadata()) + "/manual/" + extension);
}

void QLMGenericUI::logoTapped() {
    ui::openURL(mKeyboard.currentParametersURLEncoded());
    mKeyboard.keyboardShortcutHandleCopy();
}

void QLMGenericUI::meterTapped() {
    if (mDelegate)
        mDelegate->interfaceWantsToResetMetering(*this);
    mSketch->resetNumericMeter();
}

} // namespace qlm
