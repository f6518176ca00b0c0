/*
 * Prints diagnostics to standard error, turning each byte below the space, newlines included, into
 * a space beforehand.
 */
#include "host/cli/Messages.h"

#include <algorithm>
#include <iostream>

namespace qlm::host {

void complain(std::string message) {
    std::ranges::replace_if(
        message, [](unsigned char byte) { return byte < ' '; }, ' ');
    std::cerr << "qlm-host: " << message << '\n';
}

void warn(const std::string& message) {
    complain("warning: " + message);
}

} // namespace qlm::host
