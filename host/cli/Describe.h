#pragma once

#include <string>

namespace qlm::host {

/// The `describe` command without a plug-in: prints a line for each bundle beside the program.
void describeAll();

/// The `describe` command: prints one plug-in's names, layouts and parameters.
void describe(const std::string& plugIn);

} // namespace qlm::host
