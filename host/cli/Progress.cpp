/*
 * Rewrites one status line on a terminal, at most four times a second.
 */
#include "host/cli/Progress.h"

#include <algorithm>
#include <iostream>

#include <unistd.h>

namespace qlm::host {

namespace {
constexpr double kSecondsBetweenUpdates = 0.25;
constexpr const char* kWipeLine = "\r\033[K";
} // namespace

Progress::Progress(uint64_t total) : mTotal(total), mIsWanted(total > 0 && isatty(STDERR_FILENO) != 0) {}

Progress::~Progress() {
    if (mIsShown)
        std::cerr << kWipeLine;
}

void Progress::update(uint64_t done) {
    // mLastShown starts at 0, so a job of under a quarter of a second shows nothing.
    if (!mIsWanted || elapsedSeconds() < mLastShown + kSecondsBetweenUpdates)
        return;
    // mIsWanted implies a total above 0, so the division is defined; 150 of 200 gives 75.
    std::cerr << kWipeLine << "Rendering " << 100 * std::min(done, mTotal) / mTotal << " %";
    mLastShown = elapsedSeconds();
    mIsShown = true;
}

double Progress::elapsedSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
}

} // namespace qlm::host
