#pragma once

#include "externals/AAX/QLMProductDescription.h"
#include "externals/GenericAudio/QLMMeteringResult.h"
#include "host/Bundle.h"
#include "host/OfflineDriver.h"

#include <string_view>

namespace qlm::test {

/// One vector of samples for each channel.
using Channels = std::vector<std::vector<float>>;

/// Where the build puts the bundles and qlm-host.
[[nodiscard]] std::filesystem::path bundleFolder();

struct RigOptions {
    double sampleRate = 48000;
    host::Layout layout{2, 2};
    uint32_t blockFrames = host::kDefaultBlockFrames;
};

/// One instance of a plug-in in the host library, driven as `qlm-host render` drives it.
///
///     PlugInRig rig("VuroControl", {.layout = {1, 2}});
///     rig.set("Depth", 50).set("Vuro Type", "Bass");
///     const Channels out = rig.render({sine(48000, 100, 48000)});
class PlugInRig {
public:
    /// Loads the built bundle of that name.
    explicit PlugInRig(const std::string& bundleName, const RigOptions& options = {});
    /// Registers a product that is linked into the test program.
    explicit PlugInRig(const QLMProductDescription& product, const RigOptions& options = {});
    /// Another instance of a bundle that is loaded already, as a host makes one; `plugIn` outlives the rig.
    explicit PlugInRig(const AAX_SPlugIn& plugIn, const RigOptions& options = {});

    /// The host rounds and clamps the value. An unknown name throws.
    PlugInRig& set(std::string_view name, double value);
    PlugInRig& set(std::string_view name, std::string_view label);
    PlugInRig& setBypassed(bool bypassed);
    [[nodiscard]] float get(std::string_view name) const;

    /// Carries on from the last call, and leaves the latency in. A single channel feeds every input.
    Channels render(const Channels& input);
    Channels renderSilence(size_t frames);

    // These tick the timers first, so they are up to date with the last block.
    [[nodiscard]] uint32_t latency();
    [[nodiscard]] QLMMeteringResult meters();
    /// The data of one meter slot, in place; it throws if there are no slots yet.
    [[nodiscard]] float* meterSlot(uint32_t slot);

    /// Asks as the window does; the next block acts on it.
    void resetMeters();

    void setBlockFrames(uint32_t frames) { mBlockFrames = frames; }
    [[nodiscard]] host::Instance& instance() { return mInstance; }
    [[nodiscard]] host::Transport& transport() { return mInstance.transport(); }

private:
    std::unique_ptr<host::Bundle> mBundle;
    AAX_SPlugIn mLinkedPlugIn;
    host::Instance mInstance;
    host::OfflineDriver mDriver{mInstance};
    uint32_t mBlockFrames;
};

/// What a product that is linked into the test program registers.
[[nodiscard]] AAX_SPlugIn describe(const QLMProductDescription& product);

} // namespace qlm::test
