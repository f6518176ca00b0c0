#pragma once

namespace qlm::host {

/// From now on SIGINT, SIGTERM and SIGHUP only leave a note, so that the program can tidy up;
/// if it is stuck, another one a moment later ends it at once.
void catchInterruptions();

/// The number of the signal that has arrived, or 0.
[[nodiscard]] int interruption();

} // namespace qlm::host
