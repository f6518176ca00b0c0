#pragma once

#include "externals/AAX/QLMProductDescription.h"

namespace qlm::ux52 {

/// The tilt equaliser, as the host bridge sees it.
[[nodiscard]] const QLMProductDescription& product();

} // namespace qlm::ux52
