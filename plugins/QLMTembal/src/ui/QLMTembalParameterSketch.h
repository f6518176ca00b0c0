#pragma once

#include "plugins/common/ui/QLMGoniometerSketch.h"

namespace qlm::tembal {

/// A goniometer of the output, whose dots go while the power is off.
class ParameterSketch final : public QLMGoniometerSketch {
public:
    ParameterSketch(const ui::Rect& frame, const QLMConfig& config, double sampleRate, uint32_t maxFrames);

private:
    void getFrameForParameterValues(Values values, Values destValues, Changes changes) override;
    void updateMeterWithDuration(double duration, const QLMMeteringResult& result) override;
};

} // namespace qlm::tembal
