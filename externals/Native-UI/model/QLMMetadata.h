#pragma once

#include "externals/Native-UI/model/QLMParameterTypes.h"
#include "platform/system/PropertyList.h"

namespace qlm {

/// What `config.plist` says about the product as a whole.
struct QLMMetadata {
    QLMMetadata() = default;
    explicit QLMMetadata(const sys::PropertyList& dictionary);

    /// The dictionary as found, with the keys that the window has no use for.
    sys::PropertyList source;
    std::string classPrefix;
    std::string version;
    std::string sha;
    int64_t versionInteger = 0;
    std::string logo; ///< For `QLMBase64Decoder`.
    std::string pluginLongName;
    std::string pluginURLSlug;
    float width = 0;  ///< Of the window, in points.
    float height = 0; ///< Of the window, in points.
    float inset = 0;  ///< Of the main clumps view.
    ui::Color color = ui::Color::black();
    bool hasParameterSketch = false;
    bool hasNumericMeter = false;
    bool hasVizFields = false; ///< The sketch reads the DSP's meters.
    bool hasGenericHQMode = false;
    std::string genericHQParameter;
    QLMNames tabOrder;
};

} // namespace qlm
