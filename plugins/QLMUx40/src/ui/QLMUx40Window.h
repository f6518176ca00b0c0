#pragma once

namespace qlm {
struct QLMWindowDescription;
}

namespace qlm::ux40 {

/// The mid/side processor's layout, sketch and rules.
[[nodiscard]] const QLMWindowDescription& window();

} // namespace qlm::ux40
