#pragma once

namespace qlm {
struct QLMWindowDescription;
}

namespace qlm::ux52 {

/// The tilt equaliser's layout, sketch and rules.
[[nodiscard]] const QLMWindowDescription& window();

} // namespace qlm::ux52
