/*
 * Sets up a goniometer over a cross and gives derived sketches what they need to run it. They can
 * ask takeTimestamp() whether a result is new, have the layer plot it, and then call
 * markConsumed() so that the feed starts afresh with its next block.
 */
#include "plugins/common/ui/QLMGoniometerSketch.h"

#include "externals/Native-UI/controls/QLMGraphics.h"
#include "plugins/common/QLMGoniometerFeed.h"

#include <array>

namespace qlm {
namespace {

constexpr double kCrossAlpha = 0.4;

} // namespace

// The layer is sized by the feed's own formula, so given the same block size and sample rate it
// can hold as many frames as the feed announces.
QLMGoniometerSketch::QLMGoniometerSketch(const ui::Rect& frame, const QLMConfig& config, double sampleRate,
                                         uint32_t maxFrames, float radius)
    : QLMParameterSketch(frame, config),
      mGoniometer(QLMGoniometerFeed::capacityFor(maxFrames, sampleRate), radius) {}

void QLMGoniometerSketch::addPaths() {
    // The cross goes in before the goniometer, so that the dots lie over it.
    for (const bool horizontal : {true, false})
        mCross.push_back(addMiddleLine(horizontal, kCrossAlpha));
    layer().addSublayer(mGoniometer);
    mGoniometer.setFrame(getPathBounds(mGoniometer));
    layer().setMasksToBounds(true);
}

std::unique_ptr<ui::ShapeLayer> QLMGoniometerSketch::addMiddleLine(bool horizontal, double alpha) {
    auto line = styledShapeLayerWithAlpha(alpha);
    line->setLineWidth(kHairline);
    layer().addSublayer(*line);
    // Two points, both at half height, make a straight line through the middle; `horizontal` picks
    // its direction.
    std::array middle{0.5F, 0.5F};
    updatePath(*line, horizontal, std::array{std::span<float>(middle)}, true);
    return line;
}

void QLMGoniometerSketch::colorSketchWithPrimaryColor(ui::Color color) {
    mGoniometer.setStrokeColor(color.withAlpha(1));
}

bool QLMGoniometerSketch::takeTimestamp(const QLMMeteringResult& result) {
    // Comparing also stores the new stamp, so asking twice about one result gives true and then
    // false. Call it once for each result and keep the answer.
    return std::exchange(mTimestamp, result.mTimestamp) != result.mTimestamp;
}

void QLMGoniometerSketch::markConsumed(const QLMMeteringResult& result) {
    result.setValue(kScopeConsumed, 1);
}

void QLMGoniometerSketch::goniometerSetHidden(bool hidden) {
    mGoniometer.setHidden(hidden);
    for (const auto& line : mCross)
        line->setHidden(hidden);
}

} // namespace qlm
