#pragma once

#include "platform/system/PropertyList.h"

#include <random>

namespace qlm::test {

/// A copy in which about one value in `oneIn` is missing, of the wrong type or absurd.
[[nodiscard]] sys::PropertyList damaged(const sys::PropertyList& value, unsigned oneIn, std::mt19937& random);

} // namespace qlm::test
