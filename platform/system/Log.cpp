/*
 * Hands each message to the installed receiver, or to syslog when there is none, with one mutex
 * guarding the choice.
 */
#include "platform/system/Log.h"

#include <mutex>

#include <syslog.h>

namespace qlm::sys {
namespace {

std::mutex gMutex;
std::function<void(std::string_view)> gReceiver;

} // namespace

void log(std::string_view message) {
    const std::scoped_lock lock(gMutex);
    // The receiver runs with the mutex held, so its calls never overlap, but it must not log or
    // end a LogCapture itself.
    if (gReceiver)
        gReceiver(message);
    else
        syslog(LOG_USER | LOG_INFO, "%.*s", static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture(std::function<void(std::string_view)> receiver) {
    const std::scoped_lock lock(gMutex);
    gReceiver = std::move(receiver);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(gMutex);
    gReceiver = nullptr;
}

} // namespace qlm::sys
