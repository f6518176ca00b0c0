#pragma once

#include <string>

namespace qlm::host {

/// Writes one line to standard error, whatever the names in it hold: "qlm-host: " and the message.
void complain(std::string message);

/// The same, for something that went wrong but did not stop the command.
void warn(const std::string& message);

} // namespace qlm::host
