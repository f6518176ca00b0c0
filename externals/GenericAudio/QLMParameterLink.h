#pragma once

namespace qlm {

/// While the parameter `toggle` is above 0, the DSP gets, and the window shows, the value of `leader` in
/// place of that of `follower`. The host's own values stay as they are.
struct QLMParameterLink {
    int toggle;
    int leader;
    int follower;
};

} // namespace qlm
