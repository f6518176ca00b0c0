#include "plugins/common/QLMTiltEQ.h"

namespace qlm {

QLMTiltEQ::QLMTiltEQ(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength)
    : mLoudness(firLength / 2, sampleRate), mCurveDb(firLength / 2) {
    mFilter.init(maxFrames, sampleRate, numCh, firLength);
}

bool QLMTiltEQ::wantsCurve(bool changed) {
    mIsStale |= changed;
    return mIsStale && !mFilter.isCrossfading();
}

void QLMTiltEQ::setCurve(const QLMTiltCurve& curve, QLMLoudnessMode mode, std::span<const double> passband) {
    curve.evaluate(mCurveDb, frequencies());
    mCurveDb.front() = 0;
    vec::add(mCurveDb, mCurveDb,
             curve.offsetDb(mode, [&] { return mLoudness.offsetDb(mCurveDb, passband); }));
    mFilter.calcCurveWithKnownFreqs(mCurveDb);
    mIsStale = false;
}

} // namespace qlm
