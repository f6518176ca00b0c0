#include "plugins/QLMVuro/src/ui/QLMVuroParameterSketch.h"

#include "platform/system/Numbers.h"
#include "plugins/QLMVuro/commons/QLMVuroParameters.h"
#include "plugins/QLMVuro/src/QLMVuroNotes.h"

#include <algorithm>
#include <cmath>

namespace qlm::vuro {
namespace {

using Values = QLMParameterSketch::Values;
using Conversion = QLMParameterSketch::Conversion;

constexpr float kPercent = 100;
constexpr float kDegreesPerCycle = 360;
/// Bias and Symmetry stay this far from their ends, where a slope would fall between two points.
constexpr float kMargin = 1.0F / 64;
/// A curve whose points miss its tip is stretched to full height, but at most tenfold.
constexpr float kLowestPeak = 0.1F;
/// How far the beat lines reach above and below the curves, as a share of their height.
constexpr double kBeatOverhang = 0.25;

float symmetryOf(Values values) {
    return std::clamp(values[kSymmetry] / kPercent, kMargin, 1 - kMargin);
}

float exponentOf(Values values) {
    return static_cast<float>(biasExponent(std::clamp(values[kBias] / kPercent, kMargin, 1 - kMargin)));
}

/// One cycle from `start`, both ends included. The point just after the wrap moves onto it, so that the
/// curve reaches its trough.
void fillPhases(std::span<float> phases, float start) {
    const float step = 1 / static_cast<float>(phases.size() - 1);
    for (size_t i = 0; i < phases.size(); ++i) {
        const float cycles = start + static_cast<float>(i) * step;
        const float phase = cycles - std::floor(cycles);
        phases[i] = phase > step ? phase : 0;
    }
}

Conversion noteToHertzWithValues(Values values) {
    const size_t note = std::min(sys::truncated<size_t>(values[kNote]), kNoteLengths.size() - 1);
    const auto rate = static_cast<float>(notesPerSecond(values[kTempo], kNoteLengths[note]));
    return {{kRateMode, static_cast<float>(RateMode::kHertz)},
            {kRate, std::min(rate, kParameters[kRate].maximum)}};
}

Conversion hertzToNoteWithValues(Values values) {
    const double cycleInWholeNotes =
        values[kRate] > 0 ? notesPerSecond(values[kTempo], 1) / values[kRate] : 1;
    const double length = std::clamp<double>(cycleInWholeNotes, kNoteLengths.back(), kNoteLengths.front());
    // Of two that are equally near this finds the first, which is the longer.
    const auto nearest =
        std::ranges::min_element(kNoteLengths, {}, [length](float note) { return std::abs(length - note); });
    return {{kRateMode, static_cast<float>(RateMode::kBPM)},
            {kNote, static_cast<float>(nearest - kNoteLengths.begin())}};
}

} // namespace

ParameterSketch::ParameterSketch(const ui::Rect& frame, const QLMConfig& config, double /*sampleRate*/,
                                 uint32_t /*maxFrames*/)
    : QLMParameterSketch(frame, config) {}

Conversion ParameterSketch::performParameterConversion(std::string_view name, Values values) {
    if (values.size() < kPidCount)
        return {};
    if (name == "NoteToHertz")
        return noteToHertzWithValues(values);
    if (name == "HertzToNote")
        return hertzToNoteWithValues(values);
    return {};
}

void ParameterSketch::addPaths() {
    mLeft = styledShapeLayerWithAlpha(1);
    mRight = styledShapeLayerWithAlpha(0.5);
    mBeat = styledShapeLayerWithAlpha(0.5);
    mBeat->setLineWidth(1);
    mBeatHalf = styledShapeLayerWithAlpha(0.35);
    mBeatHalf->setLineWidth(1);
    mBeatHalf->setDashes({3});

    for (ui::ShapeLayer* shape : {mBeat.get(), mBeatHalf.get(), mRight.get(), mLeft.get()})
        layer().addSublayer(*shape);
    addDashedLineAtValue(0, true, layer());
}

void ParameterSketch::colorSketchWithPrimaryColor(ui::Color color) {
    mLeft->setStrokeColor(color.withAlpha(0.8));
    mRight->setStrokeColor(color.withAlpha(0.4));
}

void ParameterSketch::getFrameForParameterValues(Values values, Values /*destValues*/, Changes /*changes*/) {
    calcVuroWaveform(values, 0);
    updatePath(*mLeft, true, mGraphPoints);
    calcVuroWaveform(values, 1);
    updatePath(*mRight, true, mGraphPoints);

    // The mode glides like any other value, and counts as switched half way.
    const bool followsTempo = values[kRateMode] < 0.5F;
    mBeat->setHidden(!followsTempo);
    mBeatHalf->setHidden(!followsTempo);
    if (followsTempo)
        drawBeatLines(beatPhase(symmetryOf(values), exponentOf(values)));
}

void ParameterSketch::calcVuroWaveform(Values values, uint32_t channel) {
    const auto delayedBy = [&](Pid degrees) { return 1 - values[degrees] / kDegreesPerCycle; };
    fillPhases(mGraphPoints, delayedBy(kPhaseOffset) + (channel == 1 ? delayedBy(kStereoPhase) : 0));
    warpPhases(mGraphPoints, symmetryOf(values));
    mWaveform.setShape(values[kWave] / kPercent, exponentOf(values), kPointCount);
    mWaveform.shape(mGraphPoints);

    const float peak = std::clamp(std::ranges::max(mGraphPoints), kLowestPeak, 1.0F);
    const float depth = values[kDepth] / kPercent;
    vec::multiplyAdd(mGraphPoints, mGraphPoints, depth / peak, 1 - depth);
}

void ParameterSketch::drawBeatLines(float x) {
    const ui::Rect room = getPathBounds(*mBeat);
    const auto lineAt = [&](double fraction) {
        const double across = room.minX() + (fraction - std::floor(fraction)) * room.width;
        const double overhang = kBeatOverhang * room.height;
        return ui::Path::line({across, room.minY() - overhang}, {across, room.maxY() + overhang});
    };
    mBeat->setPath(lineAt(x));
    mBeatHalf->setPath(lineAt(x + 0.5));
}

} // namespace qlm::vuro
