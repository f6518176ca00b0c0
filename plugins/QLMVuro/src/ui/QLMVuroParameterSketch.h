#pragma once

#include "externals/Native-UI/window/QLMParameterSketch.h"
#include "plugins/QLMVuro/src/QLMVuroWaveform.h"

#include <array>

namespace qlm::vuro {

/// One cycle of each channel's gain, against phase. While the rate follows the tempo, two lines mark where
/// the beat and the half beat fall.
class ParameterSketch final : public QLMParameterSketch {
public:
    ParameterSketch(const ui::Rect& frame, const QLMConfig& config, double sampleRate, uint32_t maxFrames);

    /// "NoteToHertz" and "HertzToNote" switch the rate's mode and keep its speed as nearly as they can.
    [[nodiscard]] static Conversion performParameterConversion(std::string_view name, Values values);

private:
    static constexpr uint32_t kPointCount = 128;

    [[nodiscard]] double animationTimeInMilliseconds() const override { return 300; }
    [[nodiscard]] ui::Size pathInset() const override { return {6, 14}; }
    void addPaths() override;
    void colorSketchWithPrimaryColor(ui::Color color) override;
    void getFrameForParameterValues(Values values, Values destValues, Changes changes) override;

    /// Fills `mGraphPoints` with the channel's gain, from 0 to 1.
    void calcVuroWaveform(Values values, uint32_t channel);
    /// `x` is a fraction of the drawing square's width.
    void drawBeatLines(float x);

    std::unique_ptr<ui::ShapeLayer> mLeft, mRight, mBeat, mBeatHalf;
    QLMVuroWaveform mWaveform{kPointCount};
    std::array<float, kPointCount> mGraphPoints{};
};

} // namespace qlm::vuro
