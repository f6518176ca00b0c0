/*
 * Adds two tilt curves and a dashed centre line to the goniometer, and shows one picture or the
 * other. The parameter in focus picks the mode, and setVizMode() hides whatever does not belong to
 * it. A curve is redrawn only when one of its own channel's tilt parameters changes. Metering
 * results drive both gain sliders in every mode, but reach the goniometer only while it is
 * showing.
 */
#include "plugins/QLMUx40/src/ui/QLMUx40ParameterSketch.h"

#include "plugins/QLMUx40/src/QLMUx40DSP.h"

namespace qlm::ux40 {
namespace {

constexpr float kGoniometerRadius = 0.7F;
constexpr double kLowestHertz = 10;
constexpr double kHighestHertz = 24000;
constexpr double kRangeDb = 24;
constexpr double kDashLength = 3;
constexpr ui::Color kSideColor{0.8, 0.8, 0.8, 0.6};

} // namespace

ParameterSketch::ParameterSketch(const ui::Rect& frame, const QLMConfig& config, double sampleRate,
                                 uint32_t maxFrames)
    : QLMGoniometerSketch(frame, config, sampleRate, maxFrames, kGoniometerRadius),
      mGraph(kLowestHertz, kHighestHertz, kRangeDb) {}

void ParameterSketch::addPaths() {
    QLMGoniometerSketch::addPaths();
    mCenterLine = addMiddleLine(true, 1);
    mCenterLine->setDashes({kDashLength});
    for (auto& curve : mCurves) {
        curve = styledShapeLayerWithAlpha(1);
        layer().addSublayer(*curve);
        // Two points at 0 dB make a level line, so a curve has a path before its first values
        // arrive.
        std::array flat{mGraph.height(0), mGraph.height(0)};
        updatePath(*curve, true, flat);
    }
    mCurves[kSide]->setStrokeColor(kSideColor);
}

uint32_t ParameterSketch::vizModeForFocusedPid(int64_t pid) const {
    const auto shapesTilt = [pid](const TiltPids& tilt) {
        return pid == tilt.gain || pid == tilt.low || pid == tilt.high || pid == tilt.loudnessMode;
    };
    // The link between the two tilts belongs to neither channel's set, so it is tested by itself.
    // Whatever is not a tilt parameter brings back the goniometer.
    return pid == kAdvancedTiltLink || std::ranges::any_of(kTiltPids, shapesTilt) ? kTiltCurves : kGoniometer;
}

void ParameterSketch::setVizMode(uint32_t mode) {
    QLMGoniometerSketch::setVizMode(mode);
    // kHidden matches neither test, so it hides both pictures.
    goniometerSetHidden(mode != kGoniometer);
    tiltCurvesSetHidden(mode != kTiltCurves);
    mGoniometer.clear();
}

void ParameterSketch::tiltCurvesSetHidden(bool hidden) {
    for (ui::ShapeLayer* shape : {mCenterLine.get(), mCurves[kMid].get(), mCurves[kSide].get()})
        if (shape)
            shape->setHidden(hidden);
}

void ParameterSketch::getFrameForParameterValues(Values values, Values destValues, Changes changes) {
    for (const Channel ch : {kMid, kSide}) {
        const auto [gain, low, high, loudnessMode] = kTiltPids[ch];
        if (!(changes[gain] || changes[low] || changes[high] || changes[loudnessMode]))
            continue;
        // Gain and range take the gliding values, so the curve moves smoothly to its new place.
        const QLMTiltCurve tilt(values[gain], values[low], values[high]);
        // A mode cannot glide: half way from Auto to Treble is Norm.
        const auto mode = static_cast<QLMLoudnessMode>(destValues[loudnessMode]);
        auto points = mGraph.heights(mGraph.curveDb(tilt), mGraph.offsetDb(tilt, mode));
        updatePath(*mCurves[ch], true, points);
    }
}

void ParameterSketch::updateMeterWithDuration(double duration, const QLMMeteringResult& result) {
    const auto follow = [&](QLMSlewMeter& meter, MeterSlot slot, Pid fader) {
        const bool clipping = meter.updateMeterWithValue(result.value(slot), static_cast<float>(duration));
        sendScalarMeter(fader, meter.slewLevel(), clipping);
    };
    follow(mMidMeter, kMidPeak, kMidGain);
    follow(mSideMeter, kSidePeak, kSideGain);

    // takeTimestamp() stands first so that it runs for each result, even in modes that plot
    // nothing.
    if (takeTimestamp(result) && vizMode() == kGoniometer)
        mGoniometer.plot(result, duration);
    markConsumed(result); // Only now, or the DSP could empty the ring under the copy.
}

} // namespace qlm::ux40
