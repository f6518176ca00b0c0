#include "host/cli/Interruption.h"

#include <atomic>
#include <csignal>

namespace qlm::host {

namespace {
std::atomic<int> gSignal{0};
}

void catchInterruptions() {
    struct sigaction action {};
    action.sa_handler = [](int number) { gSignal = number; };
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &action, nullptr);

    // Outgrowing a file size limit then fails as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
}

int interruption() {
    return gSignal;
}

} // namespace qlm::host
