/*
 * Combines the power responses of the high and the low cut into one curve by multiplying them.
 * keepSettings() copies both cuts' frequency and order, and powerResponse() works from that copy
 * alone, so a changed parameter shows only after the next keepSettings().
 */
#include "plugins/QLMUx52/src/QLMCutsPassband.h"

#include "platform/audio/Vector.h"
#include "plugins/QLMUx52/src/QLMCutShape.h"

#include <algorithm>

namespace qlm::ux52 {
namespace {

constexpr std::array kShapes{kHighCut, kLowCut};

} // namespace

QLMCutsPassband::QLMCutsPassband(const QLMParameterRecords& params, size_t frequencies)
    : mParams(params), mCutResponse(frequencies) {}

void QLMCutsPassband::keepSettings() {
    for (size_t cut = 0; cut < kShapes.size(); ++cut)
        mCuts[cut] = {mParams.value(kShapes[cut].frequency),
                      QLMCutShape::order(mParams.value(kShapes[cut].slope))};
}

void QLMCutsPassband::powerResponse(std::span<double> power, std::span<const double> frequencies) {
    // A power of 1 is 0 dB, so a cut that is off leaves the curve as it is.
    std::ranges::fill(power, 1);
    for (size_t cut = 0; cut < kShapes.size(); ++cut) {
        if (kShapes[cut].isOn(mCuts[cut].hertz)) {
            kShapes[cut].powerResponse(mCutResponse, frequencies, mCuts[cut].hertz, mCuts[cut].order);
            vec::multiply(power, power, mCutResponse);
        }
    }
}

} // namespace qlm::ux52
