#pragma once

#include "externals/Native-UI/window/QLMParameterSketch.h"
#include "plugins/QLMNDither/src/ui/QLMNDitherGLLayer.h"

namespace qlm::ndither {

/// The spectrum of the added noise from 250 Hz up, over 48 dB, with dots flickering beneath it for as long as
/// the noise is being added. The dashed line is flat dither at its full amount.
class ParameterSketch final : public QLMParameterSketch {
public:
    ParameterSketch(const ui::Rect& frame, const QLMConfig& config, double sampleRate, uint32_t maxFrames);

    [[nodiscard]] const ui::ShapeLayer& curve() const { return *mCurve; }
    [[nodiscard]] const ui::Layer& noise() const { return mNoise; }

private:
    [[nodiscard]] ui::Size pathInset() const override { return {4, 0}; }
    [[nodiscard]] bool isMeter() const override { return true; }
    void addPaths() override;
    void colorSketchWithPrimaryColor(ui::Color color) override;
    void getFrameForParameterValues(Values values, Values destValues, Changes changes) override;
    void updateMeterWithDuration(double duration, const QLMMeteringResult& result) override;

    std::vector<double> mShapeDb; ///< for a shaping factor of 1
    std::vector<float> mGraphPoints;
    std::unique_ptr<ui::ShapeLayer> mCurve;
    QLMNDitherGLLayer mNoise;
    uint64_t mTimestamp = 0;
};

} // namespace qlm::ndither
