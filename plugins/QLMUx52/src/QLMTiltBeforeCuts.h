#pragma once

#include "externals/GenericAudio/QLMParameterRecords.h"
#include "plugins/common/QLMTiltEQ.h"

#include <array>

namespace qlm::ux52 {

/// The tilt, whose Auto loudness allows for the cuts that follow it.
class QLMTiltBeforeCuts final : public QLMTiltEQ {
public:
    /// Reads the cuts' settings from `params`, which outlive it.
    QLMTiltBeforeCuts(const QLMParameterRecords& params, uint32_t maxFrames, double sampleRate,
                      uint32_t numCh, uint32_t firLength);

private:
    struct Cut {
        double hertz = 0, order = 0;
    };

    void keepPassbandSettings() override;
    bool passband(std::span<double> power) override;

    const QLMParameterRecords& mParams;
    std::array<Cut, 2> mCuts; ///< high, then low
    std::vector<double> mCutResponse;
};

} // namespace qlm::ux52
