#pragma once

#include "externals/AAX/QLMProductDescription.h"

namespace qlm::ndither {

/// The dither, as the host bridge sees it.
[[nodiscard]] const QLMProductDescription& product();

} // namespace qlm::ndither
