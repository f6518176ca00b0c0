#pragma once

#include "externals/Native-UI/model/QLMParameter.h"

namespace qlm {

/// Where a clump is shown: the main view, the advanced drawer, the power box or nowhere.
enum class QLMClumpType { kNormal, kAdvanced, kPowerBox, kUnknown };

/// A group of parameters that are laid out together.
struct QLMClump {
    /// A further label, placed by the first character of its tag.
    struct TaggedLabel {
        std::string tag;
        std::string base64; ///< For `QLMImageFromBase64String`.
    };

    QLMClump() = default;
    /// From the clump's "metadata". `QLMConfig` fills in `cid` and `parameters`.
    explicit QLMClump(const sys::PropertyList& dictionary);

    /// The dictionary as found, with the keys that the window has no use for.
    sys::PropertyList source;
    int64_t cid = 0; ///< Its place in the configuration, which keys the product's layout tables.
    std::vector<QLMParameter> parameters;
    std::string name;
    std::string codesafeName;
    std::string label; ///< For `QLMImageFromBase64String`.
    ui::Point inset;
    QLMClumpType clumpType = QLMClumpType::kNormal;
    bool showInteriorBorders = false;
    QLMBorderSpec labelBorder{};
    std::vector<TaggedLabel> taggedLabels;
};

} // namespace qlm
