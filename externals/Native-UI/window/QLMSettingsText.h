#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "externals/Native-UI/model/QLMConfig.h"

// Settings as one line of text that is also a link to the product's page:
// https://quelmar.example/vuro-control/1.0.0/?d:80/r:5.5

namespace qlm {

/// A parameter with a value.
struct QLMSetting {
    const QLMParameter* parameter = nullptr;
    float value = 0;

    bool operator==(const QLMSetting&) const = default;
};

/// The maker's web site: scheme and host, no trailing slash.
[[nodiscard]] std::string_view siteURL();

/// The site, the product's path word and its version.
[[nodiscard]] std::string baseURLForPluginVersion(const QLMMetadata& metadata);

/// The text for the values of the window's cells. It leaves out the power switch and whatever is at its
/// initial value.
[[nodiscard]] std::string encodeSettingsText(const QLMMetadata& metadata, std::span<const QLMSetting> cells);

/// What pasting `text` sets, each parameter once: first the parameters of `cells` in order, at the value that
/// the text gives or else at their initial value, then any others that it names. Parameters that the text
/// marks as kept ("x") are left out. Values are finite and within their ranges. Nothing if the text is not a
/// link.
[[nodiscard]] std::optional<std::vector<QLMSetting>>
decodeSettingsText(std::string_view text, const QLMConfig& config, std::span<const QLMSetting> cells);

} // namespace qlm
