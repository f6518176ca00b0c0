#pragma once

#include "externals/Native-UI/controls/QLMMeterButton.h"
#include "externals/Native-UI/controls/QLMSpeedLim.h"
#include "externals/Native-UI/window/QLMClumpsView.h"
#include "externals/Native-UI/window/QLMDrawers.h"
#include "externals/Native-UI/window/QLMGenericUIDelegate.h"
#include "externals/Native-UI/window/QLMKeyboardHandler.h"
#include "externals/Native-UI/window/QLMPowerBox.h"
#include "externals/Native-UI/window/QLMPresetBar.h"
#include "externals/Native-UI/window/QLMWindowDescription.h"
#include "externals/Native-UI/window/QLMWindowValues.h"

#include <set>

namespace qlm {

/// How the window is divided.
struct QLMGenericLayout {
    ui::Rect rSidebar; ///< the power box
    ui::Rect rBody;    ///< the clumps, and the drawers over them
    ui::Rect rNamebar; ///< above the body, with no height
    ui::Rect rPresets; ///< the preset bar
};

/// The root view of a plug-in's window, built from the product's configuration and description.
///
/// Values go to the host through `notifyParameter` and come from it through `updateParameterKeyed`. Cells and
/// rules follow only the second, so the window relies on the host to echo what it is sent.
///
/// It is split by concern over QLMGenericUI.cpp (construction), ...Values.cpp, ...Rules.cpp,
/// ...Presets.cpp and ...Interaction.cpp.
class QLMGenericUI final : public ui::View,
                           private QLMParameterControlDelegate,
                           private QLMABControlDelegate,
                           private QLMParameterSketchDelegate {
public:
    static constexpr int64_t kPowerPid = 0;

    /// Writes the channel counts into `config`. That and the description have to outlive the window.
    QLMGenericUI(const ui::Rect& frame, QLMConfig& config, const QLMWindowDescription& description,
                 uint32_t chanIn, uint32_t chanOut);

    /// Not owned; may be null.
    void setDelegate(QLMGenericUIDelegate* delegate) { mDelegate = delegate; }
    /// For the sketch, which appears a second after the window.
    void setMeteringCallback(const QLMMeteringCallbackStruct& callback) { mMeteringCallback = callback; }

    // What it is made of

    [[nodiscard]] const QLMConfig& config() const { return mConfig; }
    [[nodiscard]] const QLMGenericLayout& layout() const { return mLayout; }
    [[nodiscard]] QLMPowerBox& powerBox() { return mPowerBox; }
    [[nodiscard]] QLMPresetBar& presetBar() { return mPresetBar; }
    [[nodiscard]] const QLMClumpsView& clumpsView() const { return mClumpsView; }
    [[nodiscard]] const QLMDrawers& drawers() const { return *mDrawers; }
    /// Null until it has appeared.
    [[nodiscard]] QLMParameterSketch* sketch() const { return mSketch.get(); }
    /// Those of the main clumps, of the advanced clumps and of the power box, in that order.
    [[nodiscard]] const std::vector<QLMParameterControl*>& parameterControls() const { return mCells; }
    // Each gives the first match, or null.
    [[nodiscard]] QLMParameterControl* parameterControlWithCodename(std::string_view codename) const;
    [[nodiscard]] QLMParameterControl* parameterControlWithPid(int64_t pid) const;
    [[nodiscard]] QLMClumpView* clumpViewWithCodename(std::string_view codename) const;

    // Values. A pid or a name that stands for no parameter is ignored.

    /// From the host: shows the value and applies its rules.
    void updateParameterKeyed(int64_t pid, float value);
    void updateParameterNamed(std::string_view codename, float value);
    /// To the host, unless it is not finite.
    void notifyParameter(int64_t pid, float value);
    /// Sends those of `values`, by pid, that differ from the window's. The rest stay as the host has them,
    /// which for a parameter without a cell the window does not know.
    void notifyChangedParameters(std::span<const float> values);
    void setParameterValuePairs(const std::map<std::string, float>& valuesByName);
    void resetInitialValues();
    /// Whether the power is on.
    [[nodiscard]] bool isProcessing() const { return mValues.has(kPowerPid) && mValues[kPowerPid] != 0; }

    // Presets, A/B and undo

    /// Applies the preset that the preset cell shows.
    void presetUpdated();
    // These two only show a preset.
    void lastSavedPresetWasKeyed(int64_t index);
    void lastSavedPresetWasNamed(std::string_view name);
    void requestPresetNamed(std::string_view name);
    /// Fills slot `state` with what the delegate was given to save, and makes the other slot the active one.
    void restoreABState(int32_t state, std::string_view settings);
    /// Makes a slot the active one, and changes no value.
    void undoRedoABState(int32_t state);
    /// Records at once a change that is still waiting to settle, if there is one.
    void saveParametersToUndoRedoStack();
    void syncUndoRedoButtonsToStackState();

    // Interaction

    /// Null clears the focus. The cells of the power box never take it.
    void bringParameterControlIntoFocus(QLMKeyboardableControlInterface* control);
    /// A control that has gone out of sight behind or with the advanced drawer loses the focus here.
    [[nodiscard]] QLMKeyboardableControlInterface* focusedControl();
    // Each of these three is false if there was no drawer to move.
    bool toggleAdvancedDrawer() { return mDrawers->toggleDrawer(mDrawers->advanced()); }
    bool togglePresetsDrawer() { return mDrawers->toggleDrawer(mDrawers->presets()); }
    bool hideAllDrawers() { return mDrawers->hideVisibleDrawersPresenting(nullptr); }
    [[nodiscard]] bool isAdvancedDrawerVisible() const { return mDrawers->isAdvancedVisible(); }
    void toggleUITheme();
    /// Opens the manual on the maker's site; `extension` is appended to its address.
    void openManualWithExtension(const std::string& extension = {}) const;

    void draw(ui::Context& context) override;
    void mouseDown(const ui::MouseEvent& event) override;
    bool keyDown(const ui::KeyEvent& event) override { return mKeyboard.handleKeyDownEvent(event); }
    bool performKeyEquivalent(const ui::KeyEvent& event) override {
        return mKeyboard.handlePerformKeyEquivalent(event);
    }
    [[nodiscard]] bool acceptsFirstResponder() const override { return true; }
    void viewDidMoveToWindow() override { becomeFirstResponder(); }
    void windowDidChangeKey(bool isKey) override;

private:
    /// One side of the A/B comparison.
    struct ABSlot {
        std::vector<float> values;
        float preset = 0;
    };

    // Construction
    void addPowerBox();
    void addPresetBar();
    void addDrawers();
    void registerParameterControls(QLMClumpView& clumpView);
    void applyChannelLayoutRules();
    [[nodiscard]] const QLMSketchClass* parameterSketchClass() const;
    void addSketch();

    // Values
    void handleParameterControlUpdated(QLMParameterControl& cell);
    void applyCalculatedParameterDictionaryResult(const QLMParameterSketch::Conversion& values);
    void updateMemoizedValue(const QLMParameter& parameter, float value);
    void sendMemoizedPValuesToSketch();
    void hasScalarMeterUpdateForPid(QLMParameterSketch&, int64_t pid, float value, bool clipFlag) override;
    void showValueInEffect(QLMParameterControl& cell);
    void propagateLinkForPid(int64_t pid);
    void watchForLinkSwitchedOff(const QLMParameter& parameter, float value, float was);
    [[nodiscard]] std::vector<QLMParameterLink> linksSwitchedBy(const QLMParameter& toggle) const;
    void copyLeadersToFollowers(std::span<const QLMParameterLink> links);

    // Rules
    void handleSideEffectsOfUpdatedControl(QLMParameterControl& cell, float value);
    void applyScope(const QLMParameterControl& cell, float value);
    void applyDimming(const QLMParameter& parameter, float value);
    void applyDisablesAndHides(const QLMParameter& parameter, float value);
    void updateScalarIndicatorForControl(QLMParameterControl& cell);
    [[nodiscard]] std::vector<QLMParameterControl*> cellsNamed(const QLMNames& names) const;

    // Presets, A/B and undo
    [[nodiscard]] float currentPreset() const;
    void notifyPresetChange();
    void schedulePresetCheck();
    void checkPresetDirtyState();
    void changeTriggeredByButton(QLMABControl& control, QLMABButton button) override;
    void potentiallySaveToUndoRedoStack();

    // Interaction
    void becomeFirstResponder();
    void didChangeInteractionState(QLMParameterControl& cell, QLMInteractionState state,
                                   const ui::MouseEvent* event) override;
    void parameterControlHasRequestedDocumentation(QLMParameterControl& cell) override;
    void parameterControlDidTapMeaninglessly(QLMParameterControl& cell) override;
    void wantsToPerformStaticConversionNamed(QLMParameterControl& cell, const std::string& name) override;
    void wantsToDisplayModal(QLMParameterControl& cell, ui::View& view) override;
    void logoTapped();
    void meterTapped();

    const QLMConfig& mConfig;
    const QLMWindowDescription& mDescription;
    QLMGenericUIDelegate* mDelegate = nullptr;
    QLMMeteringCallbackStruct mMeteringCallback;
    const QLMGenericLayout mLayout;

    QLMWindowValues mValues;
    std::array<ABSlot, 2> mABValues;
    int32_t mABState = 0; ///< the active slot
    bool mSnapshotIsDue = false;
    // What the host has reported in this pass of the run loop, and which links it switched off.
    std::set<int64_t> mJustReported;
    std::vector<const QLMParameter*> mJustUnlinked;

    QLMPowerBox mPowerBox;
    QLMClumpsView mClumpsView;
    std::unique_ptr<QLMClumpsView> mAdvClumpsView; ///< null without advanced clumps
    QLMPresetBar mPresetBar;
    std::optional<QLMDrawers> mDrawers;
    std::unique_ptr<QLMMeterButton> mMeter;
    std::unique_ptr<QLMParameterSketch> mSketch;
    std::vector<QLMClumpView*> mClumpViews; ///< main, then advanced
    std::vector<QLMParameterControl*> mCells;

    QLMKeyboardHandler mKeyboard{*this};
    QLMKeyboardableControlInterface* mFocusedControl = nullptr;
    QLMKeyboardableControlInterface* mWasFocusedControl = nullptr; ///< when the window last stopped being key

    QLMSpeedLim mSketchSpeedLim;
    QLMSpeedLim mAdvFlashLim;
    sys::Token mThemeObservation;
    sys::Token mPendingSketch;
    sys::Token mPendingSnapshot;
    sys::Token mPendingPresetCheck;
    sys::Token mPendingEndOfReports;
    sys::Token mPendingFirstResponder;
};

} // namespace qlm
