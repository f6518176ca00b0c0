/*
 * Plots the metering results as a goniometer and hides it unless the power parameter is heading
 * for exactly 1.
 */
#include "plugins/QLMTembal/src/ui/QLMTembalParameterSketch.h"

#include "plugins/QLMTembal/commons/QLMTembalParameters.h"

namespace qlm::tembal {
namespace {

constexpr float kRadius = 0.68F;

} // namespace

ParameterSketch::ParameterSketch(const ui::Rect& frame, const QLMConfig& config, double sampleRate,
                                 uint32_t maxFrames)
    : QLMGoniometerSketch(frame, config, sampleRate, maxFrames, kRadius) {}

void ParameterSketch::getFrameForParameterValues(Values /*values*/, Values destValues, Changes /*changes*/) {
    mGoniometer.setHidden(destValues[kMasterOnOff] != 1);
}

void ParameterSketch::updateMeterWithDuration(double duration, const QLMMeteringResult& result) {
    if (!takeTimestamp(result))
        return;
    // Reached only for a result whose timestamp was taken; it is marked consumed after plotting,
    // once its contents have been used.
    mGoniometer.plot(result, duration);
    markConsumed(result);
}

} // namespace qlm::tembal
