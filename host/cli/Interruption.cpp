#include "host/cli/Interruption.h"

#include <atomic>
#include <csignal>
#include <ctime>

namespace qlm::host {

namespace {

/// Tools such as `timeout` signal a program and then its whole group: that is still one request.
constexpr time_t kSecondsOfOneRequest = 1;

std::atomic<int> gSignal{0};
std::atomic<time_t> gFirstArrival{0};

void noteSignal(int number) {
    const time_t now = std::time(nullptr);
    time_t first = 0;
    if (gFirstArrival.compare_exchange_strong(first, now)) {
        gSignal = number;
    } else if (now - first > kSecondsOfOneRequest) {
        std::signal(number, SIG_DFL);
        std::raise(number);
    }
}

} // namespace

void catchInterruptions() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &action, nullptr);

    // Outgrowing a file size limit then fails as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
}

int interruption() {
    return gSignal;
}

} // namespace qlm::host
