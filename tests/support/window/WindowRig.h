#pragma once

#include "externals/Native-UI/window/QLMGenericUI.h"
#include "host/Editor.h"
#include "platform/aax/AAX_IViewContainer.h"
#include "tests/support/host/PlugInRig.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {

/// A plug-in's window, open off screen with a user in front of it, for as long as this lives.
///
///     PlugInRig rig("VuroControl");
///     WindowRig window(rig);
///     window.dragHandle("Depth", {0, -100});
///
/// Cells go by their codesafe names. Act through events and the host; `ui()` and `cell()` are for looking.
class WindowRig final : public TestWindow, private AAX_IViewContainer {
public:
    /// The host has reported every parameter when this returns; the sketch comes after a second.
    explicit WindowRig(PlugInRig& rig, double scale = 1);
    ~WindowRig() override;

    [[nodiscard]] QLMGenericUI& ui() const { return *mUI; }
    /// Throws if there is none.
    [[nodiscard]] QLMParameterControl& cell(std::string_view codename) const;
    [[nodiscard]] float shown(std::string_view codename) const { return cell(codename).floatValue(); }

    [[nodiscard]] static ui::Point centerOf(const ui::View& view) {
        return view.convertToWindow(view.bounds().center());
    }
    /// Where a slider's handle is.
    [[nodiscard]] ui::Point handleOf(std::string_view codename) const;

    void clickOn(const ui::View& view, ui::Modifiers modifiers = {}) { click(centerOf(view), modifiers); }
    void clickOn(std::string_view codename, ui::Modifiers modifiers = {}) {
        clickOn(cell(codename).primaryControl(), modifiers);
    }
    void dragHandle(std::string_view codename, ui::Point by, ui::Modifiers modifiers = {});
    /// Clicks a slider's handle, types a number and presses Return.
    void enter(std::string_view codename, std::string_view number);
    /// Presses a letter with Command.
    bool shortcut(char letter) { return pressKey(letter, ui::kCommand); }
    /// Clicks the preset bar's arrow until it shows preset `index`.
    void stepToPreset(int index);

    /// Renders the audio a display frame at a time, with the clock running.
    void play(const Channels& input);

    /// What the host has been told since the last call: "touch Depth", "release Depth", "click Depth 8".
    [[nodiscard]] std::vector<std::string> takeGestures() { return std::exchange(mGestures, {}); }

private:
    void AttachView(ui::View& view) override;
    void DetachView() override;
    AAX_Result HandleParameterMouseDown(AAX_CParamID id, uint32_t modifiers) override;

    PlugInRig& mRig;
    QLMGenericUI* mUI = nullptr;
    std::vector<std::string> mGestures;
    std::optional<host::Editor> mEditor;
};

/// The value of every host parameter, by identifier.
[[nodiscard]] std::map<std::string, float> hostValues(PlugInRig& rig);

} // namespace qlm::test
