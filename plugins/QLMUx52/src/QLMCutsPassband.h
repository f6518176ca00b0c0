#pragma once

#include "externals/GenericAudio/QLMParameterRecords.h"
#include "plugins/common/QLMPassband.h"

#include <array>
#include <vector>

namespace qlm::ux52 {

/// The high and the low cut, which follow the tilt, as its Auto loudness sees them.
class QLMCutsPassband final : public QLMPassband {
public:
    /// Reads the cuts' settings from `params`, which outlive it.
    QLMCutsPassband(const QLMParameterRecords& params, size_t frequencies);

    void keepSettings() override;
    void powerResponse(std::span<double> power, std::span<const double> frequencies) override;

private:
    struct Cut {
        double hertz = 0, order = 0;
    };

    const QLMParameterRecords& mParams;
    std::array<Cut, 2> mCuts; ///< high, then low
    std::vector<double> mCutResponse;
};

} // namespace qlm::ux52
