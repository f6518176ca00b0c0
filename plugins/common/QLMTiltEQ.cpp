/*
 * Joins a tilt's settings to a crossfading filter. The caller asks wantsCurve() in each block and
 * answers true with setCurve(), which hands the maker to the filter; the maker copies the settings
 * in keepSettings() and works from that copy in makeCurve().
 */
#include "plugins/common/QLMTiltEQ.h"

namespace qlm {

QLMTiltEQ::QLMTiltEQ(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength,
                     QLMPassband* passband)
    : mMaker(firLength / 2, sampleRate, passband) {
    mFilter.init(maxFrames, sampleRate, numCh, firLength);
}

bool QLMTiltEQ::wantsCurve(bool changed) {
    // A change that comes during a crossfade is remembered, and reported once the fade has ended.
    mIsStale |= changed;
    return mIsStale && !mFilter.isCrossfading();
}

void QLMTiltEQ::setCurve(const Settings& settings) {
    mMaker.wanted = settings;
    mFilter.requestCurve(mMaker);
    mIsStale = false;
}

// Without a passband the vector stays empty, which the loudness weighting takes as a response of 1
// throughout.
QLMTiltEQ::Maker::Maker(uint32_t curveLength, double sampleRate, QLMPassband* passband)
    : passband(passband), loudness(curveLength, sampleRate), passbandPower(passband ? curveLength : 0) {}

void QLMTiltEQ::Maker::keepSettings() {
    kept = wanted;
    if (passband)
        passband->keepSettings();
}

void QLMTiltEQ::Maker::makeCurve(std::span<double> curveDb) {
    const QLMTiltCurve curve(kept.gainDb, kept.lowHertz, kept.highHertz);
    curve.evaluate(curveDb, loudness.frequencies());
    curveDb.front() = 0;
    // The Auto offset is measured on the curve before anything is added to it, as the argument is
    // evaluated before the sum is written.
    vec::add(curveDb, curveDb, curve.offsetDb(kept.mode, [&] {
        if (passband)
            passband->powerResponse(passbandPower, loudness.frequencies());
        return loudness.offsetDb(curveDb, passbandPower);
    }));
}

} // namespace qlm
