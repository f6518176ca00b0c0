/*
 * Splits each width setting into a plain gain and an FIR curve in dB for mid and for side. The
 * static gain functions serve the caller, and process() runs the curves on a block that is already
 * mid and side. On a change of parameters, a channel whose curve is known to be flat gets zeros at
 * once, and any other asks its Maker for a new one. The Maker works from its own copy of the
 * settings, through the bin frequencies and the shape that the constructor prepares.
 */
#include "plugins/QLMUx40/src/QLMWidth.h"

#include "externals/GenericAudio/QLMDecibels.h"
#include "plugins/common/QLMLoudnessWeighting.h"

#include <algorithm>

namespace qlm::ux40 {
namespace {

constexpr double kPlus6Db = 1.9952623149688797;
constexpr double kShapeHertz = 3000;
constexpr double kShapeExponent = 1.2;
constexpr double kShapeFloor = 3.9810717055349725e-6; ///< -108 dB
constexpr double kShufflerDepthDb = 7.5;              ///< counting 6 dB to a doubling

/// How much of the side a width below 1 leaves.
double narrowing(double width) {
    return std::sin(width * std::numbers::pi / 2);
}

/// Replaces gains by their `exponent`-th power, in dB.
void toDecibels(std::span<double> curve, double exponent = 1) {
    // The logarithm needs values above 0, so the curves built here must never reach silence.
    vec::log(curve, curve);
    vec::multiply(curve, curve, exponent * kDecibelsPerNeper);
}

} // namespace

QLMWidth::QLMWidth(uint32_t maxFrames, double sampleRate, uint32_t firLength)
    : mBinFreqs(binFrequencies(firLength / 2, sampleRate)), mFlat(mBinFreqs.size()) {
    for (const double hertz : mBinFreqs) {
        // Bin 0 lies at 0 Hz, and the clamp to 1 Hz keeps the division defined. At 3000 Hz the
        // power is 1/2, so the shape is about 0.707.
        const double power = 1 / (1 + std::pow(kShapeHertz / std::max(hertz, 1.0), kShapeExponent));
        mShape.push_back(std::max(std::sqrt(power), kShapeFloor));
    }
    for (const Channel ch : {kMid, kSide}) {
        // The makers keep a reference to mWanted and spans over mBinFreqs and mShape. They may be
        // made only once mShape is complete, as a later push_back could move its storage.
        mMakers[ch].emplace(mWanted, ch, mBinFreqs, mShape);
        mEQ[ch].init(maxFrames, sampleRate, 1, firLength);
    }
}

double QLMWidth::midGain(WidthMode mode, double width) {
    // Blend fades the mid out above 1: a width of 1.5 leaves half of it, and 2 leaves the side
    // alone.
    return mode == WidthMode::kBlend && width > 1 ? 2 - width : 1;
}

double QLMWidth::sideGain(WidthMode mode, double width) {
    switch (mode) {
    case WidthMode::kWidth:
        // A width of 0.5 gives sin(45°), about 0.707. Above 1 the gain is even in dB: 1.5 gives 3
        // dB and 2 gives 6 dB.
        return width <= 1 ? narrowing(width) : std::pow(kPlus6Db, width - 1);
    case WidthMode::kNatural:
        // Twice the sine reaches 1 at a width of 1/3. From there up to 1 the gain stays at 1 and
        // the curve alone does the narrowing.
        return width <= 1 ? std::min(2 * narrowing(width), 1.0) : std::pow(kPlus6Db, (width - 1) / 2);
    case WidthMode::kBlend:
        return std::min(width, 1.0);
    // The shufflers act through their curves alone.
    default:
        return 1;
    }
}

void QLMWidth::process(const QLMParameterRecords& params, QLMAudioBuffer<double>& block, uint32_t frames) {
    if (params.changed({kStereoWidth, kStereoWidthMode})) {
        mWanted = {params.choice<WidthMode>(kStereoWidthMode), params.value(kStereoWidth) / 100.0};
        for (const Channel ch : {kMid, kSide})
            isFlat(mWanted, ch) ? mEQ[ch].calcCurveWithKnownFreqs(mFlat) : mEQ[ch].requestCurve(*mMakers[ch]);
    }
    for (const Channel ch : {kMid, kSide})
        mEQ[ch].performFir(block.channel(ch, frames));
}

/// Whether the curve is flat without working it out, so that it needs no time on the queue.
bool QLMWidth::isFlat(const Settings& settings, Channel ch) {
    switch (settings.mode) {
    case WidthMode::kNatural:
        // At a width of 1 the mid formula gives about -0.01 dB, not exactly 0, so only the side
        // counts as flat.
        return ch == kSide && settings.width == 1;
    case WidthMode::kShufflerA:
    case WidthMode::kShufflerB:
    case WidthMode::kShufflerC:
        return ch == kMid || settings.width == 1;
    default:
        return true;
    }
}

void QLMWidth::reset() {
    for (auto& eq : mEQ)
        eq.reset();
}

QLMWidth::Maker::Maker(const Settings& wanted, Channel ch, std::span<const double> binFreqs,
                       std::span<const double> shape)
    : wanted(wanted), channel(ch), curves(binFreqs, shape) {}

void QLMWidth::Maker::makeCurve(std::span<double> curveDb) {
    // Mid and side are both worked out, although one is copied, because the natural mode derives
    // the mid from the side. curveDb needs room for one value per bin.
    curves.make(kept);
    std::ranges::copy(curves.of(channel), curveDb.begin());
}

QLMWidth::Curves::Curves(std::span<const double> binFreqs, std::span<const double> shape)
    : mBinFreqs(binFreqs), mShape(shape) {
    for (auto& curve : mCurves)
        curve.resize(binFreqs.size());
}

void QLMWidth::Curves::make(const Settings& settings) {
    for (auto& curve : mCurves)
        std::ranges::fill(curve, 0);

    const double width = settings.width;
    if (settings.mode == WidthMode::kNatural)
        width <= 1 ? narrowNaturally(width) : widenNaturally(width);
    else if (settings.mode == WidthMode::kShufflerA)
        shuffle(width, 320);
    else if (settings.mode == WidthMode::kShufflerB)
        shuffle(width, 640);
    else if (settings.mode == WidthMode::kShufflerC)
        shuffle(width, 1250);
}

/// The side loses its lows first, and only then its level. The mid rises by up to 1.5 dB where the side fell.
void QLMWidth::Curves::narrowNaturally(double width) {
    // The shape is fully in at a width of 1/3, where the sine is 0.5. Below that, only the
    // broadband gain goes on falling.
    const double shaping = std::min(2 - 2 * narrowing(width), 1.0);
    vec::multiplyAdd(mCurves[kSide], mShape, shaping, 1 - shaping);
    // This needs the side still as linear gains, so it comes before the conversion to dB. The
    // side's share is at most 1, which keeps the result positive. Where the side is silent, 1.995
    // is left: 6 dB, or 1.5 dB after the power of 0.25.
    vec::multiplyAdd(mCurves[kMid], mCurves[kSide], -sideGain(WidthMode::kNatural, width), kPlus6Db);
    toDecibels(mCurves[kSide]);
    toDecibels(mCurves[kMid], 0.25);
}

/// The side gains up to 3 dB of treble, and the mid loses half as much.
void QLMWidth::Curves::widenNaturally(double width) {
    constexpr double kBase = kPlus6Db / 2;
    // With a width of 2 and the shape near 1, this gives 1.995, which the power of 0.5 turns into
    // 3 dB. Where the shape is near 0, it stays at about 0 dB.
    vec::multiplyAdd(mCurves[kSide], mShape, kBase * (width - 1), kBase);
    toDecibels(mCurves[kSide], 0.5);
    vec::multiply(mCurves[kMid], mCurves[kSide], -0.5);
}

/// A first-order low shelf on the side.
void QLMWidth::Curves::shuffle(double width, double cornerHertz) {
    // The square root makes small changes count: a width of 1.25 already gives half the depth in
    // dB that 2 does.
    const double height = std::exp2(kShufflerDepthDb * std::sqrt(std::abs(width - 1)) / 6);
    std::ranges::transform(mBinFreqs, mCurves[kSide].begin(), [&](double hertz) {
        const double ratio = hertz / cornerHertz;
        // Far below the corner this tends to the full height, and far above it to 1, which is 0
        // dB.
        return 1 + (height - 1) / std::sqrt(1 + ratio * ratio);
    });
    // Below 1 the sign turns the boost into an equal cut, so widths of 0.5 and 1.5 mirror each
    // other.
    toDecibels(mCurves[kSide], width < 1 ? -1 : 1);
}

} // namespace qlm::ux40
