#pragma once

#include "externals/Native-UI/window/QLMParameterSketch.h"
#include "plugins/common/ui/QLMGoniometerLayer.h"

namespace qlm {

/// The base of a sketch that shows a goniometer over a cross, from the slots of a `QLMGoniometerFeed`.
class QLMGoniometerSketch : public QLMParameterSketch {
public:
    [[nodiscard]] const QLMGoniometerLayer& goniometer() const { return mGoniometer; }

protected:
    /// `radius` is that of `QLMGoniometerLayer`.
    QLMGoniometerSketch(const ui::Rect& frame, const QLMConfig& config, double sampleRate, uint32_t maxFrames,
                        float radius);

    [[nodiscard]] ui::Size pathInset() const override { return {4, 4}; }
    [[nodiscard]] bool isMeter() const override { return true; }
    // An override of either calls this first.
    void addPaths() override;
    void colorSketchWithPrimaryColor(ui::Color color) override;

    /// Whether the DSP has written since the last call.
    [[nodiscard]] bool takeTimestamp(const QLMMeteringResult& result);
    /// Lets the DSP drop the samples it has collected.
    static void markConsumed(const QLMMeteringResult& result);

    /// Hides or shows the dots and the cross.
    void goniometerSetHidden(bool hidden);
    /// Adds a hairline through the middle of the square, on top.
    [[nodiscard]] std::unique_ptr<ui::ShapeLayer> addMiddleLine(bool horizontal, double alpha);

    QLMGoniometerLayer mGoniometer;

private:
    std::vector<std::unique_ptr<ui::ShapeLayer>> mCross;
    uint64_t mTimestamp = 0;
};

} // namespace qlm
