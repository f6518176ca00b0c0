/*
 * Matches a channel layout with the components a plug-in offers, and names layouts for messages.
 * Both the lookup and the choice go through `find`, which reads each component's layout from its
 * stem properties and gives null if none fits.
 */
#include "host/Layout.h"

#include "host/Error.h"
#include "host/Text.h"

#include <algorithm>

namespace qlm::host {

namespace {

const AAX_SComponent* find(const AAX_SPlugIn& plugIn, Layout layout) {
    const auto found = std::ranges::find(plugIn.components, layout, layoutOf);
    return found != plugIn.components.end() ? &*found : nullptr;
}

} // namespace

Layout layoutOf(const AAX_SComponent& component) {
    const auto channels = [&](AAX_EProperty stem) {
        return AAX_StemChannelCount(static_cast<int32_t>(component.properties.at(stem)));
    };
    return {channels(AAX_eProperty_InputStemFormat), channels(AAX_eProperty_OutputStemFormat)};
}

std::string nameOf(Layout layout) {
    const auto name = [](uint32_t channels) { return std::string(channels == 1 ? "mono" : "stereo"); };
    return name(layout.inputs) + " to " + name(layout.outputs);
}

std::string layoutNames(const AAX_SPlugIn& plugIn) {
    return listed(plugIn.components,
                  [](const AAX_SComponent& component) { return nameOf(layoutOf(component)); });
}

const AAX_SComponent& componentFor(const AAX_SPlugIn& plugIn, Layout layout) {
    if (const AAX_SComponent* component = find(plugIn, layout))
        return *component;
    throw Error(plugIn.identity.names.front() + " cannot process " + nameOf(layout) +
                "; its layouts are: " + layoutNames(plugIn));
}

// Take a mono source, no wish, and a plug-in with only stereo to stereo: 1 to 1 is missing, so
// `direct` is 1 to 2; that is missing too, and `doubled`, 2 to 2, is chosen. If neither exists,
// `direct` comes back all the same, and `componentFor` then throws with that layout in its
// message.
Layout chooseLayout(const AAX_SPlugIn& plugIn, uint32_t sourceChannels, std::optional<uint32_t> outputs) {
    const bool canKeepCount = find(plugIn, {sourceChannels, sourceChannels}) != nullptr;
    const Layout direct{sourceChannels, outputs.value_or(canKeepCount ? sourceChannels : 2)};
    const Layout doubled{2, direct.outputs};
    return !find(plugIn, direct) && find(plugIn, doubled) ? doubled : direct;
}

} // namespace qlm::host
