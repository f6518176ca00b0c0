/*
 * Filters a block with a resonance peak and then a low-pass or high-pass cascade, and blends the
 * result in or out as the cut leaves or reaches its end stop. update() must come first in each
 * block: it follows the parameters, carries out a listen switch when the fade allows it, and
 * redesigns both filters if needed. process() then uses that design together with the on/off ramp.
 */
#include "plugins/QLMUx52/src/QLMCut.h"

#include "plugins/common/QLMRateScaling.h"

namespace qlm::ux52 {
namespace {

constexpr double kOnOffMs = 150;
// A slope of 48 dB is order 8, which listening makes 16, and that takes 8 second-order sections.
constexpr uint32_t kMaxSections = 8; ///< Listening doubles the order.
constexpr double kPeakOrder = 2;

// What a cut removes is close to the opposite cut of twice the order, a little further out and with a dip at
// its corner. These are fits to that.
constexpr double kListenDipDb = -5.0451676535;

// Rises towards 1 with the order: about 0.87 for order 2 and 0.96 for order 8.
double listenRatio(double order) {
    return (0.998233483438105 * order - 0.134115406456421) / (0.13906096677249 + order);
}

double listenQ(double order) {
    return 0.529306906113095 * order - 0.150584305521429;
}

QLMBiquadSType passing(bool lows) {
    return lows ? QLMBiquadSType::kLowPass : QLMBiquadSType::kHighPass;
}

} // namespace

QLMCut::QLMCut(const QLMCutShape& shape, uint32_t maxFrames, double sampleRate, uint32_t numCh)
    : mShape(shape), mResonance(1, numCh, maxFrames, sampleRate),
      mCascade(kMaxSections, numCh, maxFrames, sampleRate), mOnOff(maxFrames, sampleRate, kOnOffMs),
      mListenFade(maxFrames, sampleRate), mFiltered(numCh, maxFrames) {
    for (QLMBiquadS<double>* filter : {&mResonance, &mCascade})
        filter->setCoefInterval(glideDesignInterval(sampleRate));
}

void QLMCut::update(const QLMParameterRecords& params, uint32_t frames) {
    // This only asks for the switch. The filters keep their old role until takeSwitch() reports
    // that it is due.
    if (params.changed(mShape.listen))
        mListenFade.requestSwitch();
    const bool switching = mListenFade.takeSwitch();
    if (switching) {
        mListening = params.isOn(mShape.listen);
        // The cascade is about to change between low-pass and high-pass, so what it remembers does
        // not suit its new role.
        mCascade.clear();
    }
    if (switching || params.changed({mShape.frequency, mShape.slope, mShape.resonance}))
        design(params);
    mListenFade.advance(frames);
}

void QLMCut::design(const QLMParameterRecords& params) {
    const double hertz = params.value(mShape.frequency);
    const double order = QLMCutShape::order(params.value(mShape.slope));
    if (mListening) {
        // The corner moves into the band that the cut keeps or away from it by the same ratio: at
        // order 2 and 1000 Hz, a high cut listens from about 1149 Hz and a low cut up to about 871
        // Hz.
        const double corner = mShape.cutsHighs ? hertz / listenRatio(order) : hertz * listenRatio(order);
        mCascade.setFromSpecs(corner, 0, 0, 2 * order, passing(!mShape.cutsHighs));
        mResonance.setFromSpecs(corner, kListenDipDb, listenQ(order), kPeakOrder, QLMBiquadSType::kPeak);
    } else {
        mCascade.setFromSpecs(hertz, 0, 0, order, passing(mShape.cutsHighs));
        mResonance.setFromSpecs(hertz, params.value(mShape.resonance), QLMCutShape::resonanceQ(order),
                                kPeakOrder, QLMBiquadSType::kPeak);
    }

    mOnOff.setDestWithMinPerc(mShape.isOn(hertz) ? 1 : 0);
    // Only a start from fully off clears the filters. A cut that is turned back on while still
    // fading out is audible, and clearing it then would click.
    if (mOnOff.current() == 0 && mOnOff.destination() == 1) {
        mCascade.clear();
        mResonance.clear();
    }
}

void QLMCut::process(QLMAudioBuffer<double>& block, uint32_t frames, bool fadeFiltered) {
    // Fully on, the crossfade gives the filtered signal alone, so it is filtered where it is.
    const bool blends = !mOnOff.restsAt(1);
    // While blending, the block has to keep the unfiltered signal for the crossfade, so the
    // filters work on a copy.
    QLMAudioBuffer<double>& filtered = blends ? mFiltered : block;
    if (blends)
        filtered.fill(block, frames);
    mResonance.process(filtered, frames);
    mCascade.process(filtered, frames);
    if (fadeFiltered)
        applyFade(filtered, frames);
    if (!blends)
        return;

    // Silence takes the place of the unfiltered signal, so a cut that is off removes nothing and
    // lets nothing be heard.
    if (mListening)
        block.clear(frames);
    mOnOff.vRampCrossfade(mFiltered, block, block, frames);
}

} // namespace qlm::ux52
