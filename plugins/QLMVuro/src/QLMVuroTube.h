#pragma once

#include "externals/GenericAudio/QLMBiquad.h"
#include "externals/GenericAudio/QLMDerivedRamp.h"
#include "plugins/QLMVuro/src/QLMVuroStage.h"
#include "plugins/QLMVuro/src/QLMVuroTubeCurve.h"

namespace qlm::vuro {

/// Saturation. "Tube Color" both drives the tube harder and takes the dry signal away, all of it at 200 %.
/// The middle of the spectrum is driven fully; the bass and the top pass the curve 18 dB lower and stay
/// clean.
class QLMVuroTube {
public:
    explicit QLMVuroTube(const StageFormat& format);

    void process(QLMAudioBuffer<float>& block, const QLMParameterRecords& parameters, uint32_t frames);
    void reset();

private:
    void saturate(uint32_t frames);
    void mixWithDry(uint32_t frames);

    const QLMVuroTubeCurve& mCurve = QLMVuroTubeCurve::shared();
    QLMEasingFloat<double> mTubeEaser; ///< from 0 to 1
    QLMDerivedRamp<double> mDrive, mResidualDrive, mDryGain;
    QLMAudioBuffer<double> mDry;
    QLMAudioBuffer<double> mShaped;
    std::vector<double> mResidual;
    QLMBiquad<double> mShelves;
    QLMBiquad<double> mHighPass; ///< against the offset that an uneven curve makes
};

} // namespace qlm::vuro
