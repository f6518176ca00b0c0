#pragma once

#include <functional>
#include <string_view>

namespace qlm::sys {

/// Writes one line to the system log. Not for the audio thread.
void log(std::string_view message);

/// While one exists, messages go to its receiver and not to the system log. One at a time.
class LogCapture {
public:
    explicit LogCapture(std::function<void(std::string_view)> receiver);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};

} // namespace qlm::sys
