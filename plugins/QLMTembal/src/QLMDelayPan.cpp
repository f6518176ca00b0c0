/*
 * Delays one channel against the other by a time that follows from pan position, amount and
 * multiplier. Each block is written to the delay line first and then read back over itself, by
 * plain copies when nothing moves and by interpolation along a delay for each frame when something
 * does. Changed parameters set new destinations before that choice is made, so a glide starts in
 * the same block. Both ways of reading add kLatency, which keeps them in step with each other.
 */
#include "plugins/QLMTembal/src/QLMDelayPan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qlm::tembal {
namespace {

/// The time that sound takes over the radius of a head: 8.75 cm at 344 m/s.
constexpr double kHeadRadiusSeconds = 0.0875 / 344;
constexpr double kRightAngle = std::numbers::pi / 2;
constexpr double kMaxMultiplier = 16;

/// How far the interpolation looks back.
constexpr uint32_t kLookBack = 2;

/// The signal a fraction `f` of the way from y[0] to y[1], on the quintic whose first and second derivatives
/// at both are the five-point central differences. Reads y[-2] ... y[3].
double interpolate(const double* y, double f) {
    // c1 to c5 are the coefficients of f to its fifth power, times 24 to keep the weights whole.
    // At f = 1 they add up to 24 (y[1] - y[0]), so the curve meets the next sample.
    const double c1 = 2 * (y[-2] - y[2]) + 16 * (y[1] - y[-1]);
    const double c2 = 16 * (y[-1] + y[1]) - 30 * y[0] - y[-2] - y[2];
    const double c3 = -9 * y[-2] + 39 * y[-1] - 70 * y[0] + 66 * y[1] - 33 * y[2] + 7 * y[3];
    const double c4 = 13 * y[-2] - 64 * y[-1] + 126 * y[0] - 124 * y[1] + 61 * y[2] - 12 * y[3];
    const double c5 = 5 * (y[3] - y[-2]) + 25 * (y[-1] - y[2]) + 50 * (y[1] - y[0]);
    return y[0] + f * (1.0 / 24) * (c1 + f * (c2 + f * (c3 + f * (c4 + f * c5))));
}

/// One channel's share of a signed delay.
double delayOf(Channel ch, double delay) {
    // At most one channel is delayed: -5 gives the left 0 and the right 5.
    return std::max(ch == kLeft ? delay : -delay, 0.0);
}

} // namespace

// delayFor reads mHeadRadius, so that member has to be initialised before mMaxDelay. At 48 kHz the
// full delay is about 31.4 samples, rounded up to 32 and multiplied by 16 to give a limit of 512.
QLMDelayPan::QLMDelayPan(uint32_t maxFrames, double sampleRate)
    : mHeadRadius(sampleRate * kHeadRadiusSeconds), mMaxDelay(kMaxMultiplier * std::ceil(delayFor(1, 1))),
      mDelayAmountEaser(maxFrames, sampleRate, kRampMs), mDelayMultEaser(maxFrames, sampleRate, kRampMs),
      mDelayRoundEaser(maxFrames, sampleRate, kRampMs), mAngles(maxFrames), mDelaySamples(maxFrames),
      mDelayLine(kNumChannels, maxFrames + kLatency + static_cast<uint32_t>(mMaxDelay) + kLookBack, true) {
    mDelayAmountEaser.setLimits(-1, 1);
    mDelayMultEaser.setLimits(1, kMaxMultiplier);
}

void QLMDelayPan::process(const QLMParameterRecords& params, const Ramp& pan, Block& block, uint32_t frames) {
    mDelayLine.fillAndTap(block, frames, true);
    if (params.changed({kDelayPanAmt, kDelayPanFlip, kDelayPanMult}))
        retarget(params, pan);

    if (pan.isRamping() || mDelayAmountEaser.isRamping() || mDelayMultEaser.isRamping() ||
        mDelayRoundEaser.isRamping())
        readFractional(vDelayInSampsFromPan(pan, frames), block);
    else
        readWhole(delayFor(pan.current() * mDelayAmountEaser.current(), mDelayMultEaser.current()), block,
                  frames);
}

/// Woodworth's formula: the way round the head is r (angle + sin(angle)) longer.
double QLMDelayPan::delayFor(double position, double factor) const {
    const double angle = position * kRightAngle;
    return (angle + std::sin(angle)) * mHeadRadius * factor;
}

/// `delayFor` every frame of the block.
std::span<const double> QLMDelayPan::vDelayInSampsFromPan(const Ramp& pan, uint32_t frames) {
    // All three advance together, even if only one is moving, because each one's operand is used
    // below.
    for (Ramp* easer : {&mDelayAmountEaser, &mDelayMultEaser, &mDelayRoundEaser})
        easer->vRamp(frames);

    const auto angles = std::span(mAngles).first(frames);
    vec::multiply(angles, pan.operand(), mDelayAmountEaser.operand());
    vec::multiply(angles, angles, kRightAngle);

    const auto delays = std::span(mDelaySamples).first(frames);
    vec::sin(delays, angles);
    vec::add(delays, delays, angles);
    vec::multiply(delays, delays, mHeadRadius);
    vec::multiplyAdd(delays, delays, mDelayMultEaser.operand(), mDelayRoundEaser.operand());
    // The rounding offset is included by now, and the limit keeps every read within the history
    // that the delay line was sized for.
    vec::clip(delays, delays, -mMaxDelay, mMaxDelay);
    return delays;
}

void QLMDelayPan::retarget(const QLMParameterRecords& params, const Ramp& pan) {
    const double amount = signedAmount(params, kDelayPanAmt, kDelayPanFlip);
    const double factor = multiplier(params, kDelayPanMult);
    const double delay = delayFor(pan.destination() * amount, factor);
    mDelayAmountEaser.setDestWithMinPerc(amount);
    mDelayMultEaser.setDestWithMinPerc(factor);
    // Holds the distance to the nearest whole sample: for a destination of 31.39 it is -0.39, so
    // the sum settles on 31, the same delay that readWhole then rounds to.
    mDelayRoundEaser.setDestWithMinPerc(std::round(delay) - delay);
}

void QLMDelayPan::readWhole(double delay, Block& block, uint32_t frames) const {
    for (const Channel ch : {kLeft, kRight}) {
        const auto whole = static_cast<uint32_t>(std::round(delayOf(ch, delay)));
        vec::copy(block.channel(ch, frames), mDelayLine.delayed(ch, frames, kLatency + whole));
    }
}

void QLMDelayPan::readFractional(std::span<const double> delays, Block& block) const {
    // The place in the line of the block's first frame, less the latency. With 1000 samples held
    // and 64 frames it is 933, so the last undelayed frame is at 996 and the interpolation may
    // look ahead to 999, the newest sample.
    const auto undelayed = static_cast<double>(mDelayLine.fill() - delays.size() - kLatency);
    for (const Channel ch : {kLeft, kRight}) {
        const double* line = mDelayLine.held(ch).data();
        double* out = block.data(ch);
        for (int i = 0; i < std::ssize(delays); ++i) {
            const double position = undelayed - delayOf(ch, delays[i]) + i;
            const auto whole = static_cast<int>(position);
            // interpolate would give the same sample at a fraction of 0, so this only spares the
            // work.
            out[i] = position == whole ? line[whole] : interpolate(line + whole, position - whole);
        }
    }
}

} // namespace qlm::tembal
