#pragma once

#include <cstddef>

#include "externals/GenericAudio/QLMParameterSpec.h"
#include "externals/Native-UI/model/QLMParameterTypes.h"
#include "platform/system/PropertyList.h"
#include "platform/ui/Geometry.h"

namespace qlm {

struct QLMClump;

/// One parameter as the window sees it: a dictionary of `config.plist`, each field named after its key, and
/// the rules that step, round, place and print its values. An absent key reads as zero or empty. Every number
/// is finite, but lists that should match in length may not.
struct QLMParameter {
    QLMParameter() = default;
    /// Takes its conversions from the row of its pid in `table`.
    explicit QLMParameter(const sys::PropertyList& dictionary, QLMParameterTable table = {});

    /// The dictionary as found, with the keys that the window has no use for.
    sys::PropertyList source;
    /// The product's row. Without one every text is empty and every position 0.
    const QLMParameterSpec* spec = nullptr;
    /// The owner; null for the presets.
    const QLMClump* clump = nullptr;
    uint32_t chanIn = 0;
    uint32_t chanOut = 0;

    // Identity
    int64_t pid = 0;
    std::string name;         ///< For display, and the identifier under which the host reports changes.
    std::string codesafeName; ///< In presets, rules and the tab order.
    std::string minimalName;  ///< In copied settings.
    std::string aaxName;      ///< The identifier under which changes go to the host.

    // Values
    QLMUnit unit = QLMUnit::kIndexed;
    bool logarithmic = false;
    float minValue = 0;
    float maxValue = 0;
    float initialValue = 0;
    bool presetWildcard = false; ///< Presets neither set nor compare it.
    float granularity = 0;
    float fineGranularity = 0;
    float coarseGranularity = 0;
    std::vector<float> coarseGranularityOptions;
    bool coarseGranularityShouldPreround = false;
    std::vector<std::string> stringValues;
    std::optional<std::vector<float>> textEntryNumbers; ///< A typed number picks the index of the nearest.

    // Look
    bool hidden = false;
    bool horizontal = false;
    bool includeCrementers = false; ///< A cycle or itemized control has a triangle at either side.
    bool displacedFrame = false;    ///< The cell sits in the clumps view, not in its clump's view.
    bool showsScalar = false;
    ui::Color color = ui::Color::black();
    QLMControlType controlType = QLMControlType::kSlider;
    QLMControlStyle controlStyle = QLMControlStyle::kDefault;
    QLMControlFocusShape controlFocusShape = QLMControlFocusShape::kDefault;
    float controlScale = 0;
    float highlightInsetX = 0;
    std::string label; ///< For `QLMImageFromBase64String`.
    QLMLabelDisplay labelDisplay = QLMLabelDisplay::kBelow;
    QLMBorderSpec border{};
    std::vector<QLMGridCell> flatHierarchy;
    std::vector<float> tickmarks;
    std::vector<float> minorTickmarks;
    std::vector<float> displayTickmarks; ///< Drawn, but not clickable.
    std::vector<std::string> cueSymbols; ///< Icon-font texts; "_" for none.
    std::vector<ui::Point> cueSymbolPositions;
    std::vector<float> cueSymbolValues;
    QLMCueSymbolDisplay cueSymbolDisplay = QLMCueSymbolDisplay::kBelow;

    // Rules
    QLMScope scope = QLMScope::kSelf;
    std::vector<QLMChannelLayoutRule> channelLayoutRules;
    std::vector<QLMValueRule> highlights;
    std::vector<QLMValueRule> dims;
    std::vector<QLMNames> disables; ///< Indexed by value.
    std::vector<QLMNames> hides;    ///< Indexed by value.
    QLMNames scalarExfluences;
    QLMNames links; ///< The name that each link entry begins with.
    bool tap = false;
    std::vector<QLMStaticConversion> staticConversions; ///< Indexed by value.
    std::string rangeWith;                              ///< On the high end of a pair: the low end's name.
    std::optional<QLMRangeEnd> range;

    /// `aaxName`, or null if that is empty or not ASCII.
    [[nodiscard]] const char* C_codename() const;
    /// The name that copied settings use: the minimal one if there is one.
    [[nodiscard]] const std::string& shortestName() const {
        return minimalName.empty() ? codesafeName : minimalName;
    }
    [[nodiscard]] float valueRange() const { return maxValue - minValue; }
    /// The edge of the cell that its label lies along.
    [[nodiscard]] static constexpr ui::Edge labelEdge() { return ui::Edge::kBottom; }

    /// The step at `value`. Logarithmic frequencies step by at least 10 Hz from 1 kHz and 100 Hz from 10 kHz.
    /// It is 0 where the configuration gives none.
    [[nodiscard]] float granularityValueForType(QLMGranularityType type, float value) const;
    /// The first of the nearest options; 0, at index 0, if there are none.
    [[nodiscard]] float closestCoarseGranularityOptionToValue(float value, size_t* index = nullptr) const;
    /// To the nearest step, halves away from zero. Without a step the value stays as it is.
    [[nodiscard]] float roundFloatValue(float value, QLMGranularityType type) const;
    /// Snapped to a coarse option, rounded and clamped. NaN gives `minValue`.
    [[nodiscard]] float normalizeFloatValue(float value, QLMGranularityType type) const;
    /// The next value of a cycle, wrapping at the ends and passing over restricted values.
    [[nodiscard]] float floatValueAfter(float value, bool cyclingForward) const;

    /// The value that the present channel layout allows.
    [[nodiscard]] float restrictValue(float value) const;
    /// Restricted, then 0 or 1 for a switch and whole for a choice.
    [[nodiscard]] float castValue(float value) const;
    /// With as many cue symbols as string values, the text is the value's symbol.
    [[nodiscard]] QLMValueString valueString(float value) const;
    /// The position along a control: 0 to 1 over the range, not clamped, always finite.
    [[nodiscard]] float percentageFromFloatValue(float value) const;
    /// The normalised value at a position.
    [[nodiscard]] float normalizedFloatValueFromPercent(float position, QLMGranularityType type) const;
};

} // namespace qlm
