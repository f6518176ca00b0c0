#pragma once

#include "host/cli/Session.h"

namespace qlm::host {

/// The `open` command: shows the plug-in's window and loops `input`, or silence, through it until the
/// window is closed or the program is interrupted.
void openWindow(const SessionOptions& options, const std::optional<std::string>& input);

} // namespace qlm::host
