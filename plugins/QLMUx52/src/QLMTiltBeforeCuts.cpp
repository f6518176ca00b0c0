/*
 * Extends the tilt equaliser with the power that the two cuts after it let through.
 * keepPassbandSettings() copies each cut's frequency and order, and passband() multiplies the
 * responses of the cuts that are on, taken at the base class's frequencies, without reading the
 * parameters again.
 */
#include "plugins/QLMUx52/src/QLMTiltBeforeCuts.h"

#include "plugins/QLMUx52/src/QLMCutShape.h"

#include <algorithm>

namespace qlm::ux52 {
namespace {

constexpr std::array kShapes{kHighCut, kLowCut};

} // namespace

QLMTiltBeforeCuts::QLMTiltBeforeCuts(const QLMParameterRecords& params, uint32_t maxFrames, double sampleRate,
                                     uint32_t numCh, uint32_t firLength)
    : QLMTiltEQ(maxFrames, sampleRate, numCh, firLength), mParams(params), mCutResponse(firLength / 2) {}

void QLMTiltBeforeCuts::keepPassbandSettings() {
    for (size_t cut = 0; cut < kShapes.size(); ++cut)
        mCuts[cut] = {mParams.value(kShapes[cut].frequency),
                      QLMCutShape::order(mParams.value(kShapes[cut].slope))};
}

bool QLMTiltBeforeCuts::passband(std::span<double> power) {
    std::ranges::fill(power, 1);
    for (size_t cut = 0; cut < kShapes.size(); ++cut) {
        if (kShapes[cut].isOn(mCuts[cut].hertz)) {
            kShapes[cut].powerResponse(mCutResponse, frequencies(), mCuts[cut].hertz, mCuts[cut].order);
            vec::multiply(power, power, mCutResponse);
        }
    }
    // This is returned with both cuts off as well, when the power is 1 throughout.
    return true;
}

} // namespace qlm::ux52
