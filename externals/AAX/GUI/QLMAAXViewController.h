#pragma once

#include "externals/GenericAudio/QLMMeterStore.h"
#include "externals/Native-UI/window/QLMGenericUI.h"
#include "platform/aax/AAX_IController.h"
#include "platform/aax/AAX_IEffectParameters.h"
#include "platform/aax/AAX_IViewContainer.h"
#include "platform/aax/AAX_IViewController.h"

namespace qlm {

/// Joins a window to the host: it turns what the window reports into calls on the host's parameters and into
/// custom data, and the host's reports into values for the window. It keeps no values of its own.
class QLMAAXViewController final : public AAX_IViewController, private QLMGenericUIDelegate {
public:
    /// Reads the bundle's configuration. All four have to outlive the view controller.
    QLMAAXViewController(AAX_IEffectParameters& parameters, AAX_IController& controller,
                         QLMParameterTable table, const QLMWindowDescription& description);
    ~QLMAAXViewController() override;

    /// Null if the configuration gives the window no size.
    ui::View* view() override;
    void SetViewContainerOnViews(AAX_IViewContainer* container) { mViewContainer = container; }

    /// Brings a host parameter's present value into the window.
    void updateParameter(AAX_CParamID id);

private:
    /// The sketch's way to the meters; `refCon` is the view controller. The slots stay in memory until the
    /// next call.
    static QLMMeteringResult GetMeteringResultFunction(void* refCon);

    void loadView();
    void restoreABState();
    /// Null for a pid that the host has no identifier for.
    [[nodiscard]] AAX_CParamID identifierOf(int64_t pid) const;
    [[nodiscard]] AAX_IParameter* hostParameter(AAX_CParamID id) const;
    void release(int64_t pid);

    void updatedParameterKeyed(QLMGenericUI&, int64_t pid, float value) override;
    void beganInteractionWithParameterKeyed(QLMGenericUI&, int64_t pid, const ui::MouseEvent* event) override;
    void endedInteractionWithParameterKeyed(QLMGenericUI&, int64_t pid) override { release(pid); }
    void discretelyInteractedWithParameterKeyed(QLMGenericUI&, int64_t pid) override;
    void didUpdateInterfacePreference(QLMGenericUI&, std::string_view, int) override {}
    void didUpdateCurrentPresetToValueNamed(QLMGenericUI&, const std::string*, int64_t index) override;
    void interfaceWantsToResetMetering(QLMGenericUI&) override;
    void wantsToSaveAlternateState(QLMGenericUI&, int32_t state, const std::string& settings) override;
    Format wantsSampleRate(QLMGenericUI&) override;

    AAX_IEffectParameters& mEffectParameters;
    AAX_IController& mController;
    AAX_IViewContainer* mViewContainer = nullptr;
    const QLMWindowDescription& mDescription;
    std::set<int64_t> mTouched; ///< pids of the gestures under way
    std::shared_ptr<QLMMeterStore> mMeterStore;
    std::unique_ptr<QLMConfig> mConfig;
    std::unique_ptr<QLMGenericUI> mUI;
};

} // namespace qlm
