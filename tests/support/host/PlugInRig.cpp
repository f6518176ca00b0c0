/*
 * Drives one plug-in instance the way a host would. The constructors differ in where the plug-in's
 * description comes from: a bundle on disk, a linked product or the caller. Parameters are found
 * by name in the instance's effect, audio goes through the offline driver in blocks, and meters
 * travel as custom data. The instance keeps its state between calls, so successive renders form
 * one continuous stream.
 */
#include "tests/support/host/PlugInRig.h"

#include "externals/AAX/QLMAAX_CustomData.h"
#include "externals/AAX/QLMAAX_Describe.h"
#include "host/Settings.h"

#include <algorithm>
#include <stdexcept>

namespace qlm::test {

std::filesystem::path bundleFolder() {
    return QLM_BUNDLE_FOLDER;
}

AAX_SPlugIn describe(const QLMProductDescription& product) {
    AAX_SPlugIn plugIn;
    AAXRecordPlugIn([&](AAX_ICollection* collection) { return GetEffectDescriptions(collection, product); },
                    &plugIn);
    return plugIn;
}

// The members' order matters: mBundle is declared before mInstance, so the bundle is loaded before
// the instance is made and let go after the instance is destroyed.
PlugInRig::PlugInRig(const std::string& bundleName, const RigOptions& options)
    : mBundle(std::make_unique<host::Bundle>(host::Bundle::locate(bundleName, bundleFolder()))),
      mInstance(mBundle->plugIn(), options.sampleRate, options.layout), mBlockFrames(options.blockFrames) {}

PlugInRig::PlugInRig(const QLMProductDescription& product, const RigOptions& options)
    : mLinkedPlugIn(describe(product)), mInstance(mLinkedPlugIn, options.sampleRate, options.layout),
      mBlockFrames(options.blockFrames) {}

PlugInRig::PlugInRig(const AAX_SPlugIn& plugIn, const RigOptions& options)
    : mInstance(plugIn, options.sampleRate, options.layout), mBlockFrames(options.blockFrames) {}

PlugInRig& PlugInRig::set(std::string_view name, double value) {
    host::findParameter(mInstance.effect(), name).SetValueWithFloat(static_cast<float>(value));
    return *this;
}

// The parameter found by name turns the label into a number, which then takes the same path as a
// numeric value.
PlugInRig& PlugInRig::set(std::string_view name, std::string_view label) {
    return set(name, host::parseValue(host::findParameter(mInstance.effect(), name), label));
}

PlugInRig& PlugInRig::setBypassed(bool bypassed) {
    return set(kAAX_MasterBypassID, bypassed ? 1 : 0);
}

float PlugInRig::get(std::string_view name) const {
    float value = 0;
    host::findParameter(mInstance.effect(), name).GetValueAsFloat(&value);
    return value;
}

Channels PlugInRig::render(const Channels& input) {
    const host::Layout layout = mInstance.layout();
    // at() makes an input without channels throw std::out_of_range. Channels of no frames pass and
    // give empty outputs, since the loop then never runs.
    const size_t length = input.at(0).size();
    if ((input.size() != 1 && input.size() != layout.inputs) || input.back().size() != length)
        throw std::invalid_argument("the input does not fit the layout");

    Channels output(layout.outputs, std::vector<float>(length));
    for (size_t start = 0; start < length; start += mBlockFrames) {
        // With one input channel, front and back are the same vector, so both inputs of a stereo
        // layout read it. For a mono side, first() below drops the second pointer.
        const std::array<const float*, 2> in{&input.front()[start], &input.back()[start]};
        const std::array<float*, 2> out{&output.front()[start], &output.back()[start]};
        // The last block is cut short: 1000 frames in blocks of 512 go as 512 and 488.
        const auto frames = static_cast<uint32_t>(std::min<size_t>(mBlockFrames, length - start));
        mDriver.process(std::span(in).first(layout.inputs), std::span(out).first(layout.outputs), frames);
    }
    return output;
}

Channels PlugInRig::renderSilence(size_t frames) {
    return render({std::vector<float>(frames)});
}

uint32_t PlugInRig::latency() {
    mInstance.tickTimers();
    return mInstance.latency();
}

QLMMeteringResult PlugInRig::meters() {
    mInstance.tickTimers();
    QLMMeteringResult result{};
    mInstance.effect().GetCustomData(kMeteringResultDataID, sizeof result, &result, nullptr);
    return result;
}

// Goes through meters(), so the timers have ticked before the slot pointers are looked at.
float* PlugInRig::meterSlot(uint32_t slot) {
    const QLMMeteringResult result = meters();
    if (!result.mMeters)
        throw std::logic_error("the plug-in has no meter slots");
    return result.pointer(slot);
}

void PlugInRig::resetMeters() {
    const int32_t request = 1;
    mInstance.effect().SetCustomData(kMeterResetDataID, sizeof request, &request);
    mInstance.tickTimers();
}

} // namespace qlm::test
