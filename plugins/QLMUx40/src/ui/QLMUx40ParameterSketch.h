#pragma once

#include "externals/Native-UI/window/QLMSlewMeter.h"
#include "plugins/QLMUx40/commons/QLMUx40Parameters.h"
#include "plugins/common/QLMPeakMeter.h"
#include "plugins/common/ui/QLMGoniometerSketch.h"
#include "plugins/common/ui/QLMTiltGraph.h"

namespace qlm::ux40 {

/// A goniometer of the output or, while a tilt is being worked on, the tilt curves of mid and side. In every
/// mode it drives the level meters in the two gain sliders.
class ParameterSketch final : public QLMGoniometerSketch {
public:
    enum VizMode : uint32_t { kGoniometer, kTiltCurves, kHidden, kVizModeCount };

    ParameterSketch(const ui::Rect& frame, const QLMConfig& config, double sampleRate, uint32_t maxFrames);

    void setVizMode(uint32_t mode) override;
    [[nodiscard]] const ui::ShapeLayer& curve(Channel channel) const { return *mCurves[channel]; }

private:
    [[nodiscard]] uint32_t vizModeCount() const override { return kVizModeCount; }
    [[nodiscard]] uint32_t vizModeForFocusedPid(int64_t pid) const override;
    void addPaths() override;
    void getFrameForParameterValues(Values values, Values destValues, Changes changes) override;
    void updateMeterWithDuration(double duration, const QLMMeteringResult& result) override;

    void tiltCurvesSetHidden(bool hidden);

    QLMTiltGraph mGraph;
    std::unique_ptr<ui::ShapeLayer> mCenterLine;
    std::array<std::unique_ptr<ui::ShapeLayer>, 2> mCurves; ///< by channel
    QLMSlewMeter mMidMeter{kMeterFloorDb};
    QLMSlewMeter mSideMeter{kMeterFloorDb};
};

} // namespace qlm::ux40
