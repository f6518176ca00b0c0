#pragma once

#include "externals/AAX/QLMProductDescription.h"

namespace qlm::tembal {

/// The panner, as the host bridge sees it.
[[nodiscard]] const QLMProductDescription& product();

} // namespace qlm::tembal
