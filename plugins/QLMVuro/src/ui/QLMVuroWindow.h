#pragma once

namespace qlm {
struct QLMWindowDescription;
}

namespace qlm::vuro {

/// The tremolo's layout, sketch and rules.
[[nodiscard]] const QLMWindowDescription& window();

} // namespace qlm::vuro
