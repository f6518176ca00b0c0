#include "plugins/QLMTembal/src/QLMPhasePan.h"

#include <cmath>
#include <numbers>

namespace qlm::tembal {
namespace {

constexpr double kSwitchMs = 50;
constexpr double kDegreesAtFullPan = 90;
constexpr double kMaxMultiplier = 2;

constexpr double kDrySeconds = 2.0 / 44100;
constexpr long kMaxDryFrames = 16;

/// A corner frequency in hertz as a function of the angle in degrees: a fit of two exponentials.
struct Corner {
    double scale1, rate1, scale2, rate2;

    [[nodiscard]] double at(double degrees) const {
        return scale1 * std::exp(rate1 * degrees) + scale2 * std::exp(rate2 * degrees);
    }
};

constexpr uint32_t kNumSections = 2;

/// The left channel's, two to a section.
constexpr Corner kCorners[kNumSections][2] = {
    {{45.4015973226435, -0.00529196851684759, -6.92842397926151, 0.00515704151466791},
     {305.938809942955, -0.00529718840150787, -0.827082300965094, 0.00740043447658395}},
    {{2048.53078275491, -0.00527063595555952, 15.7857459403904, -0.0137940069751989},
     {16261.4119447209, -0.00639063868184977, 314.983157175378, -0.0352867258812725}},
};

/// The lowest corner's fit passes through 0 Hz just short of 180 degrees; no other comes near.
constexpr double kLowestCornerHz = 0.01;

/// The c of the allpass (c + 1/z) / (1 + c/z), by the bilinear transform without pre-warping.
double allpassCoefficient(double cornerHz, double sampleRate) {
    const double k = sampleRate / (std::numbers::pi * cornerHz);
    return (1 - k) / (1 + k);
}

/// Two allpasses in one section. As its corner nears 0 Hz, the lower one becomes a change of sign.
biquad::Section allpassPair(double lowerHz, double upperHz, double sampleRate) {
    const double upper = allpassCoefficient(upperHz, sampleRate);
    if (lowerHz < kLowestCornerHz)
        return {.b0 = -upper, .b1 = -1, .a1 = upper};
    const double lower = allpassCoefficient(lowerHz, sampleRate);
    return {.b0 = lower * upper, .b1 = lower + upper, .b2 = 1, .a1 = lower + upper, .a2 = lower * upper};
}

uint32_t dryFrames(double sampleRate) {
    const auto exact = static_cast<float>(kDrySeconds * sampleRate);
    return static_cast<uint32_t>(std::min(std::lround(exact), kMaxDryFrames));
}

} // namespace

QLMPhasePan::QLMPhasePan(uint32_t maxFrames, double sampleRate)
    : mSampleRate(sampleRate), mPhaseDelay(dryFrames(sampleRate)),
      mSteering(maxFrames, sampleRate, kMaxMultiplier),
      mAllpass(kNumSections, maxFrames, sampleRate, true, kNumChannels),
      mPhaseDry(kNumChannels, maxFrames + mPhaseDelay, true),
      mPhaseMixEaser(maxFrames, sampleRate, kSwitchMs) {}

void QLMPhasePan::process(const QLMParameterRecords& params, const Ramp& pan, Block& block, uint32_t frames) {
    if (params.changed({kPhasePanAmt, kPhasePanFlip, kPhasePanMult})) {
        const double amount =
            signedAmount(params, kPhasePanAmt, kPhasePanFlip) * multiplier(params, kPhasePanMult);
        mSteering.setAmount(amount);
        mPhaseMixEaser.setDestWithMinPerc(amount == 0 ? 1 : 0);
    }
    mPhaseDry.fillAndTap(block, frames, true);

    // The allpasses run unheard too, so that they have settled when they are faded in.
    if (mSteering.rests(pan)) {
        mAllpass.process(block, frames);
    } else {
        mSteering.follow(pan, frames, [&](const QLMSteering::SubBlock& part) {
            setPBQFromAngle(part.position * kDegreesAtFullPan);
            mAllpass.setGlideTime(part.glideMs);
            mAllpass.process(block, part.frames, part.offset);
        });
    }
    mixInDry(block, frames);
}

void QLMPhasePan::reset() {
    mAllpass.clear();
    mPhaseDry.clear();
}

void QLMPhasePan::setPBQFromAngle(double degrees) {
    for (const Channel ch : {kLeft, kRight}) {
        const double angle = ch == kLeft ? degrees : -degrees;
        for (uint32_t section = 0; section < kNumSections; ++section) {
            const auto& [lower, upper] = kCorners[section];
            mAllpass.setSection(ch, section, allpassPair(lower.at(angle), upper.at(angle), mSampleRate));
        }
    }
}

void QLMPhasePan::mixInDry(Block& block, uint32_t frames) {
    mPhaseMixEaser.vRamp(frames);
    if (mPhaseMixEaser.restsAt(0))
        return;
    for (const Channel ch : {kLeft, kRight}) {
        const auto wet = block.channel(ch, frames);
        vec::mix(wet, wet, mPhaseDry.delayed(ch, frames, mPhaseDelay), mPhaseMixEaser.operand());
    }
}

} // namespace qlm::tembal
