/*
 * Draws the tilt with both cuts as a curve, the listened bands as a second one, and a line for 0
 * dB. For each frame the parameter values become a tilt and a pair of DrawnCut objects, whose
 * responses are worked out in dB at the graph's frequencies and then turned into heights. All
 * three paths share one vertical shift, so they stay comparable. The output meter is fed
 * separately, from the DSP's peak value.
 */
#include "plugins/QLMUx52/src/ui/QLMUx52ParameterSketch.h"

#include "externals/GenericAudio/QLMBiquadDesign.h"
#include "plugins/QLMUx52/src/QLMUx52DSP.h"
#include "plugins/common/QLMPeakMeter.h"

#include <complex>
#include <numbers>

namespace qlm::ux52 {
namespace {

using Values = QLMParameterSketch::Values;
using Curve = QLMTiltGraph::Curve;

constexpr double kLowestHertz = 5;
constexpr double kHighestHertz = 20000;
constexpr double kRangeDb = 18;
/// Resonances are drawn as they are at this rate, whatever the host's.
constexpr double kDrawnSampleRate = 48000;
constexpr double kOpacityBehindListen = 0.3;

/// A cut on its way to its target. It is on, off or listened to as soon as the target is.
struct DrawnCut {
    // The switches come from destValues and the numbers from values, so a cut appears or goes at
    // once while its corner, slope and resonance still glide. The cut is held by reference and has
    // to outlive this object.
    DrawnCut(const QLMCutShape& cut, Values values, Values destValues)
        : shape(cut), isOn(cut.isOn(destValues[cut.frequency])), isListening(destValues[cut.listen] == 1),
          hertz(values[cut.frequency]), order(QLMCutShape::order(values[cut.slope])),
          resonanceDb(values[cut.resonance]) {}

    /// `Points` is a curve or a grid.
    template <typename Points>
    [[nodiscard]] Points power(std::span<const double> frequencies) const {
        Points response;
        // A cut that is off returns this flat power of 1, which is 0 dB, so callers need no case
        // for it.
        response.fill(1);
        if (isOn)
            shape.powerResponse(response, frequencies, hertz, order);
        return response;
    }

    const QLMCutShape& shape;
    bool isOn, isListening;
    double hertz, order, resonanceDb;
};

using DrawnCuts = std::array<DrawnCut, 2>;

/// The peak at the cut's corner, in dB.
Curve calcReso(const DrawnCut& cut, const Curve& frequencies) {
    // The zeros mean 0 dB, which adds nothing for a cut that is off or has no resonance.
    Curve decibels{};
    if (!cut.isOn || cut.resonanceDb <= 0)
        return decibels;
    const biquad::Section peak =
        biquad::peak(cut.hertz, cut.resonanceDb, QLMCutShape::resonanceQ(cut.order), kDrawnSampleRate);
    std::ranges::transform(frequencies, decibels.begin(), [&](double hertz) {
        // This is the one-sample delay on the unit circle, with which the section's transfer
        // function is evaluated. At 12000 Hz, a quarter of the drawn rate, the angle is minus a
        // quarter turn and the delay is -i.
        const auto delay = std::polar(1.0, -2 * std::numbers::pi * hertz / kDrawnSampleRate);
        return gainToDecibels(std::abs((peak.b0 + (peak.b1 + peak.b2 * delay) * delay) /
                                       (1.0 + (peak.a1 + peak.a2 * delay) * delay)));
    });
    return decibels;
}

Curve withCuts(Curve decibels, const DrawnCuts& cuts, const Curve& frequencies) {
    for (const DrawnCut& cut : cuts) {
        const auto power = cut.power<Curve>(frequencies);
        const Curve peak = calcReso(cut, frequencies);
        // gainToDecibels() expects an amplitude, so the decibels of a power are halved. A power of
        // 0.25 gives about -12 dB as a gain, and half of that, -6 dB, is right for its amplitude
        // of 0.5.
        for (size_t i = 0; i < decibels.size(); ++i)
            decibels[i] += gainToDecibels(power[i]) / 2 + peak[i];
    }
    return decibels;
}

/// Leaves only what the cuts that are being listened to take away.
Curve withListenedBands(Curve decibels, const DrawnCuts& cuts, const Curve& frequencies) {
    // Collects the share of the amplitude that the listened cuts remove. A power of 0.25 leaves an
    // amplitude of 0.5 and so removes 0.5, which lowers the tilt curve by about 6 dB. With two
    // listened cuts the shares add up, as the bands do in the DSP. Resonance is left out.
    Curve removed{};
    for (const DrawnCut& cut : cuts) {
        if (!cut.isListening)
            continue;
        const auto power = cut.power<Curve>(frequencies);
        for (size_t i = 0; i < removed.size(); ++i)
            removed[i] += 1 - std::sqrt(power[i]);
    }
    for (size_t i = 0; i < decibels.size(); ++i)
        decibels[i] += gainToDecibels(removed[i]);
    return decibels;
}

// Both cuts act in series, so their powers multiply. This is the same product that QLMCutsPassband
// gives the DSP, taken at the grid's frequencies.
QLMTiltGraph::Grid passband(const DrawnCuts& cuts, std::span<const double> grid) {
    auto power = cuts[0].power<QLMTiltGraph::Grid>(grid);
    const auto other = cuts[1].power<QLMTiltGraph::Grid>(grid);
    vec::multiply(power, power, other);
    return power;
}

} // namespace

ParameterSketch::ParameterSketch(const ui::Rect& frame, const QLMConfig& config, double /*sampleRate*/,
                                 uint32_t /*maxFrames*/)
    : QLMParameterSketch(frame, config), mGraph(kLowestHertz, kHighestHertz, kRangeDb),
      mOutputMeter(kMeterFloorDb) {}

void ParameterSketch::addPaths() {
    // Later sublayers lie in front, so this order puts the listen curve over the main curve and
    // the centre line behind both.
    for (auto* shape : {&mCenterLine, &mCurve, &mListenCurve}) {
        *shape = styledShapeLayerWithAlpha(1);
        layer().addSublayer(**shape);
    }
    mCenterLine->setLineWidth(0.5);
    mCenterLine->setDashes({3});
    // Clips the parts of a steep curve that run out of the layer.
    layer().setMasksToBounds(true);
}

void ParameterSketch::colorSketchWithPrimaryColor(ui::Color color) {
    mCurve->setStrokeColor(color.withAlpha(1));
}

void ParameterSketch::getFrameForParameterValues(Values values, Values destValues, Changes /*changes*/) {
    const QLMTiltCurve tilt(values[kTiltGain], values[kTiltRangeLow], values[kTiltRangeHigh]);
    const DrawnCuts cuts{{{kHighCut, values, destValues}, {kLowCut, values, destValues}}};
    const Curve tiltDb = mGraph.curveDb(tilt);
    // The shift takes the tilt's gain out of the picture. With a gain of 6 dB and a mode offset of
    // 2 dB, the curves move by -6 dB and the 0 dB line is drawn at -8 dB.
    const double centringDb = -values[kTiltGain];

    // The curve stays where it is, and 0 dB moves against the mode's offset.
    const auto mode = static_cast<QLMLoudnessMode>(static_cast<int>(destValues[kTiltLoudnessMode]));
    const float unity =
        mGraph.height(centringDb - mGraph.offsetDb(tilt, mode, passband(cuts, mGraph.gridFrequencies())));
    std::array line{unity, unity};
    updatePath(*mCenterLine, true, line);

    // This follows the target values through DrawnCut, so dimming the main curve and showing the
    // listen curve happen together and without delay.
    const bool listening = std::ranges::any_of(cuts, &DrawnCut::isListening);
    mCurve->setOpacity(listening ? kOpacityBehindListen : 1);
    mListenCurve->setHidden(!listening);
    drawCurve(*mCurve, withCuts(tiltDb, cuts, mGraph.frequencies()), centringDb);
    if (listening)
        drawCurve(*mListenCurve, withListenedBands(tiltDb, cuts, mGraph.frequencies()), centringDb);
}

void ParameterSketch::drawCurve(ui::ShapeLayer& shape, const Curve& decibels, double shiftDb) {
    auto points = mGraph.heights(decibels, shiftDb);
    updatePath(shape, true, points);
}

void ParameterSketch::updateMeterWithDuration(double duration, const QLMMeteringResult& result) {
    // The slewed level goes to the output gain's control, together with the clipping state that
    // the meter reports for this value.
    const bool clipping =
        mOutputMeter.updateMeterWithValue(result.value(kOutputPeak), static_cast<float>(duration));
    sendScalarMeter(kOutputGain, mOutputMeter.slewLevel(), clipping);
}

} // namespace qlm::ux52
