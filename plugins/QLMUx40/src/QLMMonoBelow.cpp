/*
 * Filters a copy of the mid/side block and crossfades between the copy and the block, so that the
 * effect comes and goes without a jump. Parameter changes are taken up first, at the start of
 * process, and lead to new filter designs. Listening swaps the side's high-pass for a low-pass,
 * and that swap waits for its own fade.
 */
#include "plugins/QLMUx40/src/QLMMonoBelow.h"

#include "plugins/common/QLMRateScaling.h"

#include "plugins/QLMUx40/commons/QLMUx40Parameters.h"

#include <numbers>

namespace qlm::ux40 {
namespace {

constexpr double kOnOffMs = 150;
constexpr double kMakeupDbPerPercent = 0.005 * 6.020599913279624; ///< 200 % doubles the bass
constexpr double kMakeupSlope = 0.5;

// A second-order low-pass fitted to what the first-order high-pass removes.
constexpr double kListenRatio = 0.7586232012059443;
constexpr double kListenQ = 0.35;

} // namespace

QLMMonoBelow::QLMMonoBelow(uint32_t maxFrames, double sampleRate)
    : mMidFilter(1, 1, maxFrames, sampleRate), mSideFilter(1, 1, maxFrames, sampleRate),
      mFiltered(2, maxFrames), mOnOff(maxFrames, sampleRate, kOnOffMs), mListenFade(maxFrames, sampleRate) {
    for (QLMBiquadS<double>* filter : {&mMidFilter, &mSideFilter})
        filter->setCoefInterval(glideDesignInterval(sampleRate));
}

void QLMMonoBelow::process(const QLMParameterRecords& params, QLMAudioBuffer<double>& block,
                           uint32_t frames) {
    update(params);
    // At rest at 0 the filters are skipped, so their memories go stale until design clears them.
    const bool isOn = !mOnOff.restsAt(0);
    if (isOn) {
        mFiltered.fill(block, frames);
        mMidFilter.process(mFiltered.channel(kMid, frames));
        mSideFilter.process(mFiltered.channel(kSide, frames));
    }
    // While listening, the unfiltered end of the crossfade is silence, so nothing is heard with
    // the frequency at "Off".
    if (mListening)
        block.clear(frames);
    if (isOn)
        mOnOff.vRampCrossfade(mFiltered, block, block, frames);

    mListenFade.advance(frames);
    mListenFade.process(block, frames);
}

void QLMMonoBelow::reset() {
    mMidFilter.clear();
    mSideFilter.clear();
}

void QLMMonoBelow::update(const QLMParameterRecords& params) {
    if (params.changed(kMonoBelowListen))
        mListenFade.requestSwitch();
    const bool switching = mListenFade.takeSwitch();
    // The flag follows the parameter only when the fade grants the switch. The memories go with
    // it, as they belong to the other kind of side filter.
    if (switching) {
        mListening = params.isOn(kMonoBelowListen);
        reset();
    }
    if (switching || params.changed({kMonoBelowFreq, kMonoBelowStrength, kMonoBelowBassMakeup}))
        design(params);
}

void QLMMonoBelow::design(const QLMParameterRecords& params) {
    const double hertz = params.value(kMonoBelowFreq);
    const double strength = params.value(kMonoBelowStrength) / 100.0;
    // Strength scales the makeup too: a makeup of 100 % at a strength of 50 % gives 100 * 0.5 *
    // 0.0301, about 1.5 dB.
    const double makeupDb = params.value(kMonoBelowBassMakeup) * strength * kMakeupDbPerPercent;

    mMidFilter.setFromSpecs(std::numbers::sqrt2 * hertz, makeupDb, kMakeupSlope, 0,
                            QLMBiquadSType::kLowShelf);
    if (mListening)
        mSideFilter.setFromSpecs(kListenRatio * hertz, 0, kListenQ, 0, QLMBiquadSType::kLowPassQ);
    else
        mSideFilter.setFromSpecs(hertz, 0, 0, strength, QLMBiquadSType::kHighPass);

    mOnOff.setDestWithMinPerc(hertz > kParameters[kMonoBelowFreq].minimum ? 1 : 0);
    // Starting from fully off, the filters still hold samples from when they last ran. A fade that
    // is merely turned round keeps its memories, since the filters have been running.
    if (mOnOff.current() == 0 && mOnOff.destination() == 1)
        reset();
}

} // namespace qlm::ux40
