/*
 * Carries edits from the window to the host's parameters and the host's changes back to the
 * window. The window knows parameters by pid and the host by identifier, and the configuration
 * translates between the two in both directions. The window is built on the first successful
 * request for the view, and until then host updates are dropped. Meter readings, meter resets and
 * the A/B state travel as custom data of the effect parameters instead.
 */
#include "externals/AAX/GUI/QLMAAXViewController.h"

#include "externals/AAX/QLMAAX_CustomData.h"
#include "externals/AAX/QLMProductDescription.h"
#include "platform/system/Bundle.h"
#include "platform/system/Numbers.h"

namespace qlm {
namespace {

/// Shift is not the host's business.
uint32_t hostModifiersOf(const ui::MouseEvent* event) {
    // A discrete interaction passes no event, so it counts as having no modifiers.
    if (!event)
        return 0;
    const auto bit = [](bool set, AAX_EModifiers modifier) {
        return set ? static_cast<uint32_t>(modifier) : 0;
    };
    return bit(event->modifiers.control, AAX_eModifiers_Control) |
           bit(event->modifiers.option, AAX_eModifiers_Option) |
           bit(event->modifiers.command, AAX_eModifiers_Command) |
           bit(event->button == ui::MouseButton::kSecondary, AAX_eModifiers_SecondaryButton);
}

float valueOf(const AAX_IParameter& parameter) {
    // Stays 0 if the parameter writes no float.
    float value = 0;
    parameter.GetValueAsFloat(&value);
    return value;
}

uint32_t channelsOf(AAX_EStemFormat format) {
    // Every format other than mono counts as two channels, wider ones included.
    return format == kMonoStem ? 1 : 2;
}

} // namespace

QLMMeteringResult QLMAAXViewController::GetMeteringResultFunction(void* refCon) {
    auto& self = *static_cast<QLMAAXViewController*>(refCon);
    QLMMeteringResult result;
    // The call fills the whole result first. The assignment comes after it, so mValid reflects the
    // call's success whatever was written there.
    result.mValid = self.mEffectParameters.GetCustomData(kMeteringResultDataID, sizeof result, &result,
                                                         nullptr) == AAX_SUCCESS;
    // Holding the store keeps the slots behind the result alive until the next call replaces it.
    // With no store to hold, the pointer is cleared so that the caller cannot follow it.
    self.mMeterStore = QLMMeterStore::retain(result);
    if (!self.mMeterStore)
        result.mMeters = nullptr;
    return result;
}

QLMAAXViewController::QLMAAXViewController(AAX_IEffectParameters& parameters, AAX_IController& controller,
                                           QLMParameterTable table, const QLMWindowDescription& description)
    : mEffectParameters(parameters), mController(controller), mDescription(description),
      mConfig(QLMConfig::configNamed("config", sys::Bundle::own(), table)) {}

/// A window that closes in mid-drag must not leave the host recording.
QLMAAXViewController::~QLMAAXViewController() {
    // release() erases the pid from the set, which would invalidate an iterator, so the loop takes
    // the first element afresh each time. The erasure happens even for a pid without an
    // identifier, so the loop ends.
    while (!mTouched.empty())
        release(*mTouched.begin());
}

ui::View* QLMAAXViewController::view() {
    // With an empty size nothing is built, and the next call checks again.
    if (!mUI && !ui::Rect::at({}, mConfig->preferredSize()).isEmpty())
        loadView();
    return mUI.get();
}

void QLMAAXViewController::loadView() {
    // Stereo stands if the controller leaves these unwritten.
    AAX_EStemFormat input = kStereoStem;
    AAX_EStemFormat output = kStereoStem;
    mController.GetInputStemFormat(&input);
    mController.GetOutputStemFormat(&output);

    mUI = std::make_unique<QLMGenericUI>(ui::Rect::at({}, mConfig->preferredSize()), *mConfig, mDescription,
                                         channelsOf(input), channelsOf(output));
    mUI->setDelegate(this);
    if (const AAX_IParameter* preset = hostParameter(kPresetParameterID))
        mUI->lastSavedPresetWasKeyed(sys::truncated(valueOf(*preset)));
    if (mConfig->metadata().hasVizFields)
        mUI->setMeteringCallback({GetMeteringResultFunction, this});
    restoreABState();
}

void QLMAAXViewController::restoreABState() {
    std::string settings;
    // The text is filled through the pointer. The call's result is not checked, so if nothing is
    // written the window receives the initial state and an empty text.
    SQLMAAX_ABData data{.settings = &settings};
    mEffectParameters.GetCustomData(kABDataID, sizeof data, &data, nullptr);
    mUI->restoreABState(data.state, settings);
}

void QLMAAXViewController::updateParameter(AAX_CParamID id) {
    const AAX_IParameter* source = hostParameter(id);
    if (!mUI || !source)
        return;
    if (const QLMParameter* parameter = mConfig->parameterForName(id))
        mUI->updateParameterKeyed(parameter->pid, valueOf(*source));
}

AAX_CParamID QLMAAXViewController::identifierOf(int64_t pid) const {
    const QLMParameter* parameter = mConfig->parameterForPid(pid);
    return parameter ? parameter->C_codename() : nullptr;
}

AAX_IParameter* QLMAAXViewController::hostParameter(AAX_CParamID id) const {
    AAX_IParameter* parameter = nullptr;
    // A null identifier gives a null parameter, so callers can pass on the result of
    // identifierOf() unchecked and test only once.
    if (id)
        mEffectParameters.GetParameter(id, &parameter);
    return parameter;
}

void QLMAAXViewController::updatedParameterKeyed(QLMGenericUI&, int64_t pid, float value) {
    if (AAX_IParameter* parameter = hostParameter(identifierOf(pid)))
        parameter->SetValueWithFloat(value);
}

void QLMAAXViewController::beganInteractionWithParameterKeyed(QLMGenericUI&, int64_t pid,
                                                              const ui::MouseEvent* event) {
    const AAX_CParamID id = identifierOf(pid);
    if (!id)
        return;
    // A click with a modifier, or with the secondary button, is handed to the host's container and
    // no touch is recorded. Without a container the same click starts an ordinary gesture.
    if (const uint32_t modifiers = hostModifiersOf(event); modifiers != 0 && mViewContainer) {
        mViewContainer->HandleParameterMouseDown(id, modifiers);
    } else {
        mTouched.insert(pid);
        mEffectParameters.TouchParameter(id);
    }
}

void QLMAAXViewController::release(int64_t pid) {
    mTouched.erase(pid);
    if (const AAX_CParamID id = identifierOf(pid))
        mEffectParameters.ReleaseParameter(id);
}

void QLMAAXViewController::discretelyInteractedWithParameterKeyed(QLMGenericUI& ui, int64_t pid) {
    // A null event means no modifiers, so this takes the touch branch, and the release follows at
    // once.
    beganInteractionWithParameterKeyed(ui, pid, nullptr);
    release(pid);
}

void QLMAAXViewController::didUpdateCurrentPresetToValueNamed(QLMGenericUI&, const std::string*,
                                                              int64_t index) {
    if (AAX_IParameter* preset = hostParameter(kPresetParameterID))
        preset->SetValueWithFloat(static_cast<float>(index));
}

void QLMAAXViewController::interfaceWantsToResetMetering(QLMGenericUI&) {
    const int32_t request = 1;
    mEffectParameters.SetCustomData(kMeterResetDataID, sizeof request, &request);
}

void QLMAAXViewController::wantsToSaveAlternateState(QLMGenericUI&, int32_t state,
                                                     const std::string& settings) {
    // The data's pointer is to a mutable string, as restoring writes through it, so the constant
    // settings have to be copied.
    std::string text = settings;
    const SQLMAAX_ABData data{state, &text};
    mEffectParameters.SetCustomData(kABDataID, sizeof data, &data);
}

QLMGenericUIDelegate::Format QLMAAXViewController::wantsSampleRate(QLMGenericUI&) {
    float hertz = 0;
    mController.GetSampleRate(&hertz);
    return {.sampleRate = hertz};
}

} // namespace qlm
