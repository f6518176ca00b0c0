#pragma once

#include <cstdint>
#include <initializer_list>

namespace qlm {

/// The parameters that a stage depends on, by pid. A single pid will do wherever a list is asked for.
class QLMParameterList {
public:
    static constexpr int kMaxPids = 64;

    constexpr QLMParameterList(int pid) : mPids(uint64_t{1} << pid) {}
    constexpr QLMParameterList(std::initializer_list<int> pids) {
        for (const int pid : pids)
            mPids |= uint64_t{1} << pid;
    }

    /// Bit n stands for pid n.
    [[nodiscard]] constexpr uint64_t bits() const { return mPids; }

private:
    uint64_t mPids = 0;
};

} // namespace qlm
