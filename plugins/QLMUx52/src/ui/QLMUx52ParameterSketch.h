#pragma once

#include "externals/Native-UI/window/QLMParameterSketch.h"
#include "externals/Native-UI/window/QLMSlewMeter.h"
#include "plugins/QLMUx52/src/QLMCutShape.h"
#include "plugins/common/ui/QLMTiltGraph.h"

namespace qlm::ux52 {

/// The response of the tilt and both cuts, centred on the middle of the tilt, over a dashed line that marks
/// where the loudness mode puts 0 dB. A band that is being listened to is drawn in front. It also feeds the
/// meter in the output slider.
class ParameterSketch final : public QLMParameterSketch {
public:
    ParameterSketch(const ui::Rect& frame, const QLMConfig& config, double sampleRate, uint32_t maxFrames);

private:
    [[nodiscard]] double animationTimeInMilliseconds() const override { return 300; }
    [[nodiscard]] ui::Size pathInset() const override { return {6, 4}; }
    [[nodiscard]] bool isMeter() const override { return true; }
    void addPaths() override;
    void colorSketchWithPrimaryColor(ui::Color color) override;
    void getFrameForParameterValues(Values values, Values destValues, Changes changes) override;
    void updateMeterWithDuration(double duration, const QLMMeteringResult& result) override;

    void drawCurve(ui::ShapeLayer& shape, const QLMTiltGraph::Curve& decibels, double shiftDb);

    std::unique_ptr<ui::ShapeLayer> mCenterLine, mCurve, mListenCurve;
    QLMTiltGraph mGraph;
    QLMSlewMeter mOutputMeter;
};

} // namespace qlm::ux52
