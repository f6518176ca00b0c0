#pragma once

#include "externals/GenericAudio/QLMParameterLink.h"
#include "externals/Native-UI/window/QLMParameterSketch.h"
#include "externals/Native-UI/window/QLMWindowLayout.h"

#include <optional>

namespace qlm {

/// When the user changes `pid`, `partner` becomes `rule(new value, partner's value)`.
struct QLMPartnerRule {
    int pid;
    int partner;
    float (*rule)(float value, float partnerValue);
};

/// A bar along a slider's rail.
struct QLMScalarIndicator {
    float length; ///< as a fraction of the rail
    float offset; ///< sideways, in points
};

/// A product's visualisation, under the name that its configuration has to spell.
struct QLMSketchClass {
    std::string_view name;
    std::unique_ptr<QLMParameterSketch> (*create)(const ui::Rect&, const QLMConfig&, double sampleRate,
                                                  uint32_t maxFrames) = nullptr;
    QLMParameterSketch::Conversion (*performParameterConversion)(std::string_view name,
                                                                 QLMParameterSketch::Values values) = nullptr;
};

template <typename Sketch>
[[nodiscard]] QLMSketchClass sketchClassNamed(std::string_view name) {
    return {name,
            [](const ui::Rect& frame, const QLMConfig& config, double sampleRate,
               uint32_t maxFrames) -> std::unique_ptr<QLMParameterSketch> {
                return std::make_unique<Sketch>(frame, config, sampleRate, maxFrames);
            },
            Sketch::performParameterConversion};
}

/// What a product hands its window, besides `config.plist`. Everything but the layout may be left out.
struct QLMWindowDescription {
    QLMWindowLayout layout;
    QLMSketchClass sketch;
    std::span<const QLMParameterLink> links;
    std::vector<QLMPartnerRule> partners;
    /// The value for taps that came `seconds` apart.
    float (*tapConversion)(int64_t pid, double seconds) = nullptr;
    /// The bar that a slider shows for the window's values, if it shows one.
    std::optional<QLMScalarIndicator> (*scalarIndicator)(int64_t pid,
                                                         QLMParameterSketch::Values values) = nullptr;
};

} // namespace qlm
