#pragma once

namespace qlm {
struct QLMWindowDescription;
}

namespace qlm::ndither {

/// The dither's layout and sketch.
[[nodiscard]] const QLMWindowDescription& window();

} // namespace qlm::ndither
