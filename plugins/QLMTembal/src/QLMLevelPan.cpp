#include "plugins/QLMTembal/src/QLMLevelPan.h"

#include "externals/GenericAudio/QLMDecibels.h"

#include <algorithm>

namespace qlm::tembal {
namespace {

/// How far the centre lies below the sides, by `PanLaw`.
constexpr std::array kCentreDipDb{0.0F, 2.5F, 3.0F, 4.5F, 6.0F};

/// The cosine and the sine themselves dip by 10 log10(2) dB, and a power of them in proportion.
constexpr double kExponentPerDb = std::numbers::ln10 / std::numbers::ln2 / 10;

QLMPanLaw chosenLaw(const QLMParameterRecords& params) {
    const float dipDb = kCentreDipDb[params.choice(kLevelPanLaw)];
    return {.balance = params.choice<PanLaw>(kLevelPanLaw) == PanLaw::kStereoBalancer,
            .exponent = dipDb * kExponentPerDb,
            .makeUpGain = params.isOn(kLevelPanVolComp) ? decibelsToGain(dipDb) : 1};
}

} // namespace

QLMLevelPan::QLMLevelPan(uint32_t maxFrames, double sampleRate)
    : mLevelEaser(maxFrames, sampleRate, kRampMs), mPosition(maxFrames), mLevelGains(maxFrames) {}

void QLMLevelPan::process(const QLMParameterRecords& params, const Ramp& pan, Block& block, uint32_t frames) {
    if (params.changed({kLevelPanAmt, kLevelPanFlip}))
        mLevelEaser.setDestWithMinPerc(signedAmount(params, kLevelPanAmt, kLevelPanFlip));
    if (params.changed({kLevelPanLaw, kLevelPanVolComp}))
        mLevelGains.setLaw(chosenLaw(params));

    mLevelEaser.vRamp(frames);
    const auto position = [](double master, double amount) { return std::clamp(master * amount, -1.0, 1.0); };
    mLevelGains.apply(block, frames,
                      mPosition.derive(frames, position, pan.operand(), mLevelEaser.operand()));
}

} // namespace qlm::tembal
