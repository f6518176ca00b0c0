#pragma once

#include "externals/GenericAudio/QLMFAMEQ.h"
#include "plugins/common/QLMLoudnessWeighting.h"
#include "plugins/common/QLMTiltCurve.h"

namespace qlm {

/// A tilt curve at the level of a loudness mode, as a filter without latency that crossfades to each new
/// curve.
class QLMTiltEQ {
public:
    QLMTiltEQ(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength);

    /// Call once a block, saying whether the settings changed. True when `setCurve` is due, which is not
    /// before the filter can take a new curve up.
    [[nodiscard]] bool wantsCurve(bool changed);
    /// `passband` is the power response, at `frequencies`, of any filters that the Auto mode should allow
    /// for.
    void setCurve(const QLMTiltCurve& curve, QLMLoudnessMode mode, std::span<const double> passband = {});
    [[nodiscard]] std::span<const double> frequencies() const { return mLoudness.frequencies(); }

    [[nodiscard]] QLMFAMEQ<float>& filter() { return mFilter; }

private:
    QLMLoudnessWeighting mLoudness;
    std::vector<double> mCurveDb;
    QLMFAMEQ<float> mFilter;
    bool mIsStale = false;
};

} // namespace qlm
