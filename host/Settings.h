#pragma once

#include "platform/aax/AAX_IEffectParameters.h"

#include <string_view>

// Parameters and values as a user writes them. Letter case and surrounding blanks do not matter, and
// whatever is not understood throws an Error.

namespace qlm::host {

/// The parameter with this name or identifier.
[[nodiscard]] AAX_IParameter& findParameter(const AAX_IEffectParameters& effect, std::string_view name);

/// The value that `text` means: a label, or else a number within the range. Where two values share
/// a label, as the two states of a button do, it means the higher.
[[nodiscard]] float parseValue(const AAX_IParameter& parameter, std::string_view text);

/// Carries out "NAME=VALUE".
void applySetting(const AAX_IEffectParameters& effect, std::string_view setting);

/// As in "-24.0 dB to 12.0 dB", or for a parameter with labels "0 to 1".
[[nodiscard]] std::string rangeOf(const AAX_IParameter& parameter);

/// As in `0 "Off", 1 "On"`; empty if there are none.
[[nodiscard]] std::string labelsOf(const AAX_IParameter& parameter);

} // namespace qlm::host
