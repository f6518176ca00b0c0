#pragma once

namespace qlm {
struct QLMWindowDescription;
}

namespace qlm::tembal {

/// The panner's layout, sketch and rules.
[[nodiscard]] const QLMWindowDescription& window();

} // namespace qlm::tembal
