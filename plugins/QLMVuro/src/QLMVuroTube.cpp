/*
 * Splits each channel into what two shelves pass and what they remove, bends both with the same
 * curve at different levels, and adds them up. One ramp, the squared color, sets the drive and the
 * share of dry signal together. The work is done on double-precision copies, and the block is
 * overwritten only at the end.
 */
#include "plugins/QLMVuro/src/QLMVuroTube.h"

namespace qlm::vuro {
namespace {

constexpr double kLowShelfHertz = 175;
constexpr double kLowShelfDb = -12;
constexpr double kHighShelfHertz = 4000;
constexpr double kHighShelfDb = -15;
constexpr double kShelfSlope = 0.5;
constexpr double kHighPassHertz = 30;
constexpr double kHighPassOrder = 2;

constexpr double kFullDrive = 2;
constexpr double kResidualGain = 0.12589254117941673; ///< -18 dB

} // namespace

QLMVuroTube::QLMVuroTube(const StageFormat& format)
    : mTubeEaser(format.limitedEaser<double>(0, 1)), mDrive(format.maxFrames),
      mResidualDrive(format.maxFrames), mDryGain(format.maxFrames), mDry(format.numCh, format.maxFrames),
      mShaped(format.numCh, format.maxFrames), mResidual(format.maxFrames),
      mShelves(2, format.maxFrames, format.sampleRate, false, format.numCh),
      mHighPass(1, format.maxFrames, format.sampleRate, false, format.numCh) {
    for (uint32_t ch = 0; ch < format.numCh; ++ch) {
        // The two sections run in series: the first lowers the bass, the second the top.
        mShelves.setSection(ch, 0,
                            biquad::lowShelf(kLowShelfHertz, kLowShelfDb, kShelfSlope, format.sampleRate));
        mShelves.setSection(ch, 1,
                            biquad::highShelf(kHighShelfHertz, kHighShelfDb, kShelfSlope, format.sampleRate));
    }
    mHighPass.setCoefFromSpecs(kHighPassHertz, 0, 0, kHighPassOrder, QLMBiquadType::kHighPass);
}

void QLMVuroTube::process(QLMAudioBuffer<float>& block, const QLMParameterRecords& parameters,
                          uint32_t frames) {
    if (parameters.changed(kTubeColor)) {
        const double color = double{parameters.value(kTubeColor)} / kParameters[kTubeColor].maximum;
        // A color of 100 % out of 200 % is 0.5, and squared 0.25: the drive is then 0.5 and the
        // dry gain 0.75.
        mTubeEaser.setDestWithMinPerc(color * color);
    }
    mTubeEaser.vRamp(frames);

    mDry.fill(block, frames);
    mShaped.fill(block, frames);
    mShelves.process(mShaped, frames);
    saturate(frames);
    // Even silence leaves the curve as a small constant, since the table holds -0.00048 at the
    // entry for zero. The dry signal joins after this filter and so keeps its lowest bass.
    mHighPass.process(mShaped, frames);
    mixWithDry(frames);
    block.fill(mShaped, frames);
}

void QLMVuroTube::reset() {
    mShelves.clear();
    mHighPass.clear();
}

/// Sends what the shelves let through, and what they took away, over the curve one by one.
void QLMVuroTube::saturate(uint32_t frames) {
    const auto driveBy = [](double gain) { return [gain](double color) { return gain * color; }; };
    const auto drive = mDrive.derive(frames, driveBy(kFullDrive), mTubeEaser.operand());
    const auto residualDrive =
        mResidualDrive.derive(frames, driveBy(kFullDrive * kResidualGain), mTubeEaser.operand());

    const auto residual = std::span(mResidual).first(frames);
    for (uint32_t ch = 0; ch < mShaped.numChannels(); ++ch) {
        const auto shaped = mShaped.channel(ch, frames);
        // This has to come before shaped is driven and bent in place, or the difference would
        // contain the distortion.
        vec::subtract(residual, mDry.channel(ch, frames), shaped);
        vec::multiply(residual, residual, residualDrive);
        mCurve.apply(residual);
        vec::multiply(shaped, shaped, drive);
        mCurve.apply(shaped);
        // Undoes the lower drive. Quiet signals, for which the curve's slope is about 1, thus add
        // up to the dry signal times the drive, and the shelves cancel out.
        vec::multiplyAdd(shaped, residual, 1 / kResidualGain, shaped);
    }
}

void QLMVuroTube::mixWithDry(uint32_t frames) {
    const auto whatIsLeft = [](double color) { return 1 - color; };
    const auto dryGain = mDryGain.derive(frames, whatIsLeft, mTubeEaser.operand());
    for (uint32_t ch = 0; ch < mShaped.numChannels(); ++ch) {
        const auto shaped = mShaped.channel(ch, frames);
        vec::multiplyAdd(shaped, mDry.channel(ch, frames), dryGain, shaped);
    }
}

} // namespace qlm::vuro
