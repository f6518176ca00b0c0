#pragma once

#include <chrono>
#include <cstdint>

namespace qlm::host {

/// Times a job and, if it is a long one and standard error is a terminal, shows there how far it has come.
class Progress {
public:
    /// `total` may be 0 for unknown; then nothing is shown.
    explicit Progress(uint64_t total);
    /// Wipes what was shown.
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void update(uint64_t done);
    [[nodiscard]] double elapsedSeconds() const;

private:
    uint64_t mTotal;
    bool mIsWanted;
    bool mIsShown = false;
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
    double mLastShown = 0;
};

} // namespace qlm::host
