#pragma once

#include <map>
#include <string_view>

#include "externals/Native-UI/model/QLMParameter.h"

namespace qlm {

/// The factory presets, as a parameter whose value is a preset's index and whose string values are their
/// names.
struct QLMPresets : QLMParameter {
    /// Values by codesafe name, as stored: neither rounded nor clamped.
    using ValueSet = std::map<std::string, double, std::less<>>;

    QLMPresets() = default;
    explicit QLMPresets(const sys::PropertyList& dictionary);

    std::vector<ValueSet> presetValues;

    /// Null for an index outside the list.
    [[nodiscard]] const ValueSet* presetValueSetForValue(int64_t index) const;
    /// Null for an index outside the list.
    [[nodiscard]] const std::string* presetNameForValue(int64_t index) const;
    /// The index of the first preset of that name; 0 if there is none.
    [[nodiscard]] int64_t presetKeyForPresetName(std::string_view presetName) const;
};

/// The channel layouts that an entry of the presets drawer is shown in; all of them if absent.
using QLMChannelRestrictions = std::optional<std::vector<QLMChannelLayout>>;

/// One heading of the presets drawer, with its rows.
struct QLMPresetSection {
    struct Preset {
        std::string name;
        std::optional<int64_t> presetID;
        QLMChannelRestrictions channelRestrictions;
    };

    std::string section;
    std::vector<Preset> presets;
    QLMChannelRestrictions channelRestrictions;
};

} // namespace qlm
