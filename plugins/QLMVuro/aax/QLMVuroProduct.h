#pragma once

#include "externals/AAX/QLMProductDescription.h"

namespace qlm::vuro {

/// The tremolo, as the host bridge sees it.
[[nodiscard]] const QLMProductDescription& product();

} // namespace qlm::vuro
