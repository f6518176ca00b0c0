#pragma once

#include "externals/AAX/QLMProductDescription.h"

namespace qlm::ux40 {

/// The mid/side processor, as the host bridge sees it.
[[nodiscard]] const QLMProductDescription& product();

} // namespace qlm::ux40
