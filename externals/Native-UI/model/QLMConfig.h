#pragma once

#include <functional>
#include <memory>

#include "externals/Native-UI/model/QLMClump.h"
#include "externals/Native-UI/model/QLMMetadata.h"
#include "externals/Native-UI/model/QLMPresets.h"
#include "platform/system/Bundle.h"

namespace qlm {

/// All that the window knows of a product, read once from its `config.plist`. Only the channel counts change
/// afterwards. Views point into it, so it has to outlive them.
class QLMConfig {
public:
    /// From the resource `name`.plist; the empty configuration if that is missing or malformed.
    [[nodiscard]] static std::unique_ptr<QLMConfig>
    configNamed(std::string_view name, const sys::Bundle& bundle, QLMParameterTable table);

    QLMConfig(const sys::PropertyList& dictionary, QLMParameterTable table);
    QLMConfig(const QLMConfig&) = delete;
    QLMConfig& operator=(const QLMConfig&) = delete;

    [[nodiscard]] QLMParameterTable table() const { return mTable; }
    [[nodiscard]] const QLMMetadata& metadata() const { return mMetadata; }
    [[nodiscard]] const std::vector<QLMClump>& clumps() const { return mClumps; }
    /// Null for a product without presets.
    [[nodiscard]] const QLMPresets* presets() const { return mPresets ? &*mPresets : nullptr; }
    [[nodiscard]] const std::vector<QLMPresetSection>& categorizedPresets() const {
        return mCategorizedPresets;
    }
    [[nodiscard]] ui::Size preferredSize() const { return {mMetadata.width, mMetadata.height}; }

    /// Every parameter of every clump in file order, hidden ones included.
    [[nodiscard]] const std::vector<const QLMParameter*>& parameters() const { return mParameters; }
    /// How many those are. A faulty file may give a parameter a pid that is negative or beyond this count.
    [[nodiscard]] int64_t numParameters() const { return static_cast<int64_t>(mParameters.size()); }
    void enumerateParametersWithBlock(
        const std::function<void(const QLMParameter&, const QLMClump&)>& block) const;

    // Each gives the first match in file order, or null.
    [[nodiscard]] const QLMParameter* parameterForPid(int64_t pid) const;
    [[nodiscard]] const QLMParameter* parameterForName(std::string_view name) const;
    /// By codesafe name or minimal name.
    [[nodiscard]] const QLMParameter* parameterForCodename(std::string_view codename) const;

    [[nodiscard]] std::vector<const QLMClump*> clumpsOfType(QLMClumpType type) const;
    void enumerateClumpsOfType(QLMClumpType type, const std::function<void(const QLMClump&)>& block) const;
    [[nodiscard]] bool hasAdvancedControls() const;

    [[nodiscard]] uint32_t chanIn() const { return mChannels.in; }
    [[nodiscard]] uint32_t chanOut() const { return mChannels.out; }
    /// Also writes the counts into the presets and into every parameter.
    void setChannels(uint32_t chanIn, uint32_t chanOut);

private:
    QLMParameterTable mTable;
    QLMMetadata mMetadata;
    std::vector<QLMClump> mClumps;
    std::vector<const QLMParameter*> mParameters;
    std::optional<QLMPresets> mPresets;
    std::vector<QLMPresetSection> mCategorizedPresets;
    QLMChannelLayout mChannels;
};

} // namespace qlm
