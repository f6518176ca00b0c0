#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"

// The enumerations and small records that a parameter's description is made of.

namespace qlm {

/// The size of a step: plain, with Command held, with Shift held.
enum class QLMGranularityType { kDefault, kFine, kCoarse };

enum class QLMUnit {
    kIndexed,
    kPercent,
    kBoolean,
    kDegrees,
    kDecibels,
    kHertz,
    kBPM,
    kPan,
    kMilliseconds,
    kGeneric,
    kNote,
    kDecibelsPerOctave,
    kOctave,
};
enum class QLMControlType {
    kSlider,
    kBoolean,
    kCycle,
    kItemized,
    kNumber,
    kToggle,
    kNoteSlider,
    kGrid,
    kPreset
};
enum class QLMControlStyle { kDefault, kPilled, kFilled, kShadowed, kSymbolic };
enum class QLMControlFocusShape { kDefault, kRoundedCorners, kRoundedButts };
/// What a power parameter dims when it is off.
enum class QLMScope { kSelf, kGlobal, kClump };
enum class QLMLabelDisplay { kBelow, kCloseBelow, kHidden };
enum class QLMCueSymbolDisplay { kBelow, kAbove, kHidden, kInline };

/// Codesafe names of parameters or clumps.
using QLMNames = std::vector<std::string>;

/// Which edges get a hairline: top, right, bottom, left.
using QLMBorderSpec = std::array<bool, 4>;

/// A value as the window shows it.
struct QLMValueString {
    std::string text;
    std::string suffix;

    bool operator==(const QLMValueString&) const = default;
};

/// Channel counts in and out: 1 for mono, otherwise 2.
struct QLMChannelLayout {
    uint32_t in = 0;
    uint32_t out = 0;

    bool operator==(const QLMChannelLayout&) const = default;
};

/// What becomes of a parameter's cell in one channel layout.
struct QLMChannelLayoutRule {
    QLMChannelLayout map;
    bool disabled = false;
    std::optional<float> immutable; ///< The one value that the cell then shows.
};

/// The cells that a rule acts on while its parameter has `value`.
struct QLMValueRule {
    float value = 0;
    QLMNames names;
};

/// A context-menu item that works out other parameters' values.
struct QLMStaticConversion {
    std::string name; ///< What the product's sketch knows it by.
    std::string text; ///< The item's title.
};

/// One end of a low/high pair.
struct QLMRangeEnd {
    bool low = false;
    float limit = 0; ///< The most that the low end, or the least that the high end, may be dragged to.
};

/// One choice of a grid control.
struct QLMGridCell {
    ui::Color color = ui::Color::black();
    std::string vector; ///< An icon-font glyph, or empty.
};

} // namespace qlm
