#include "plugins/common/QLMTiltEQ.h"

namespace qlm {

QLMTiltEQ::QLMTiltEQ(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength)
    : mLoudness(firLength / 2, sampleRate), mPassband(firLength / 2) {
    mFilter.init(maxFrames, sampleRate, numCh, firLength);
}

bool QLMTiltEQ::wantsCurve(bool changed) {
    mIsStale |= changed;
    return mIsStale && !mFilter.isCrossfading();
}

void QLMTiltEQ::setCurve(const Settings& settings) {
    mWanted = settings;
    mFilter.requestCurve(*this);
    mIsStale = false;
}

void QLMTiltEQ::keepSettings() {
    mKept = mWanted;
    keepPassbandSettings();
}

void QLMTiltEQ::makeCurve(std::span<double> curveDb) {
    const QLMTiltCurve curve(mKept.gainDb, mKept.lowHertz, mKept.highHertz);
    curve.evaluate(curveDb, frequencies());
    curveDb.front() = 0;
    vec::add(curveDb, curveDb, curve.offsetDb(mKept.mode, [&] {
        return mLoudness.offsetDb(curveDb, passband(mPassband) ? std::span<const double>(mPassband)
                                                               : std::span<const double>());
    }));
}

} // namespace qlm
