/*
 * Draws the noise curve and the dots beneath it from one set of heights. The constructor works out
 * the curve's shape once for the sample rate, and each frame then only scales it by the shaping
 * factor and shifts it by the level. Parameter changes decide whether the curve shows, while
 * meters decide whether the dots do and make them flicker. addPaths creates mCurve, which the
 * later methods use without a check, so it has to run first.
 */
#include "plugins/QLMNDither/src/ui/QLMNDitherParameterSketch.h"

#include "externals/GenericAudio/QLMDecibels.h"
#include "platform/system/Clock.h"
#include "plugins/QLMNDither/src/QLMNDitherDSP.h"
#include "plugins/QLMNDither/src/QLMShapingCurve.h"
#include "plugins/common/ui/QLMGraphFrequencies.h"

#include <algorithm>

namespace qlm::ndither {
namespace {

constexpr size_t kPointCount = 128;
constexpr double kLowestHertz = 250;
constexpr double kSpanDb = 48;
constexpr float kReferenceHeight = 0.3F;
constexpr double kFlickerSeconds = 0.01666666666;

/// By Dither Amount. Low is drawn lower than it sounds, to set it apart.
constexpr std::array kDrawnAmounts{0.0, 0.5, 0.8, 1.0};

/// `valueOf` a choice that may be gliding between two of its entries.
double between(Pid pid, float position, const auto& valueOf) {
    const float last = kParameters[pid].maximum;
    const float held = std::clamp(position, 0.0F, last);
    // Stopping at last - 1 keeps the upper entry in range: at position 3 of 3, below is 2 and the
    // fraction is 1, which gives entry 3 itself.
    const float below = std::min(std::floor(held), last - 1);
    return std::lerp(valueOf(static_cast<int>(below)), valueOf(static_cast<int>(below) + 1),
                     double{held - below});
}

double glidingFactor(QLMParameterSketch::Values values) {
    // Depth and shaping may glide at the same time, so this interpolates over both, from the
    // factors of the four nearest combinations.
    return between(kBitDepth, values[kBitDepth], [&](int depth) {
        return between(kNoiseShaping, values[kNoiseShaping],
                       [&](int shaping) { return shapingFactor(NoiseShaping{shaping}, BitDepth{depth}); });
    });
}

} // namespace

ParameterSketch::ParameterSketch(const ui::Rect& frame, const QLMConfig& config, double sampleRate,
                                 uint32_t /*maxFrames*/)
    : QLMParameterSketch(frame, config),
      mShapeDb(shapingCurveDb(graphFrequencies(kPointCount, kLowestHertz, sampleRate / 2), sampleRate)),
      mGraphPoints(kPointCount) {}

void ParameterSketch::addPaths() {
    mCurve = styledShapeLayerWithAlpha(1);
    mCurve->setLineWidth(1);
    mNoise.setFrame(getPathBounds(mNoise));
    mNoise.setHidden(true); // until the DSP reports that it adds noise
    layer().setMasksToBounds(true);
    layer().addSublayer(mNoise);
    layer().addSublayer(*mCurve);
    addDashedLineAtValue(kReferenceHeight, true, layer());
}

void ParameterSketch::colorSketchWithPrimaryColor(ui::Color color) {
    mCurve->setStrokeColor(color.withAlpha(1));
    mNoise.setStrokeColor(color.withAlpha(0.5));
}

void ParameterSketch::getFrameForParameterValues(Values values, Values destValues, Changes /*changes*/) {
    // The destination decides, not the gliding value, so the curve goes as soon as None is chosen
    // and comes back as soon as it is left.
    mCurve->setHidden(destValues[kDitherAmount] == static_cast<float>(DitherAmount::kNone));
    if (mCurve->isHidden()) {
        mNoise.setHidden(true); // at once: a host at rest sends no meters
        return;
    }

    // A glide up from None is drawn as Low, not from minus infinity.
    const float amount = std::max(values[kDitherAmount], static_cast<float>(DitherAmount::kLow));
    const double levelDb =
        gainToDecibels(between(kDitherAmount, amount, [](int index) { return kDrawnAmounts[index]; }));
    const double factor = glidingFactor(values);
    std::ranges::transform(mShapeDb, mGraphPoints.begin(), [&](double shapeDb) {
        // A level of 0 dB lies at height 0.3, so the graph reaches from -14.4 dB at the bottom to
        // 33.6 dB at the top. A drawn amount of 0.5, about -6 dB, lowers the curve by 0.125.
        return static_cast<float>((factor * shapeDb + levelDb) / kSpanDb) + kReferenceHeight;
    });
    mNoise.setPoints(mGraphPoints);
    updatePath(*mCurve, true, mGraphPoints);
}

void ParameterSketch::updateMeterWithDuration(double /*duration*/, const QLMMeteringResult& result) {
    // Results that follow the last accepted one too closely are dropped whole, which holds the
    // flicker to about 60 redraws a second.
    if (static_cast<double>(result.mTimestamp - mTimestamp) * sys::kSecondsPerTick < kFlickerSeconds)
        return;
    mTimestamp = result.mTimestamp;
    // The curve is checked too, so that a meter arriving after None was chosen can't bring the
    // dots back.
    mNoise.setHidden(result.value(kBlankedSlot) == 1 || mCurve->isHidden());
    if (!mNoise.isHidden())
        mNoise.setNeedsDisplay();
}

} // namespace qlm::ndither
