#pragma once

#include "externals/Native-UI/model/QLMParameter.h"

namespace qlm {

/// The step that a drag or scroll event asks for, and the one before it in the same gesture.
struct QLMGranularities {
    QLMGranularityType granIs = QLMGranularityType::kDefault;
    QLMGranularityType granWas = QLMGranularityType::kDefault;
    /// A modifier key has gone down or come up since the previous event.
    bool changed = false;
};

/// What becomes a touch of the host's parameter, its release, or both at once.
enum class QLMInteractionState { kBegan, kEnded, kDiscrete };

/// What a range slider asks the sliders at its two ends to do.
enum class QLMMetaAction { kMouseDown, kMouseDragged, kMouseUp, kReset };

} // namespace qlm
