#pragma once

#include "externals/GenericAudio/QLMFAMEQ.h"
#include "plugins/common/QLMLoudnessWeighting.h"
#include "plugins/common/QLMTiltCurve.h"

namespace qlm {

/// A tilt curve at the level of a loudness mode, as a filter without latency that crossfades to each new
/// curve. The curve is worked out on the background queue with its design.
class QLMTiltEQ : public QLMCurveMaker {
public:
    struct Settings {
        double gainDb = 0, lowHertz = 0, highHertz = 0;
        QLMLoudnessMode mode{};
    };

    QLMTiltEQ(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength);

    /// Call once a block, saying whether the settings changed. True when `setCurve` is due, which is not
    /// before the filter can take a new curve up.
    [[nodiscard]] bool wantsCurve(bool changed);
    void setCurve(const Settings& settings);
    [[nodiscard]] std::span<const double> frequencies() const { return mLoudness.frequencies(); }

    [[nodiscard]] QLMFAMEQ<float>& filter() { return mFilter; }

    void keepSettings() final;
    void makeCurve(std::span<double> curveDb) final;

protected:
    /// With the settings, a subclass keeps what its `passband` depends on.
    virtual void keepPassbandSettings() {}
    /// The power response, at `frequencies`, of any filters that the Auto mode should allow for; false for
    /// none.
    virtual bool passband(std::span<double> /*power*/) { return false; }

private:
    QLMLoudnessWeighting mLoudness;
    std::vector<double> mPassband;
    Settings mWanted, mKept;
    QLMFAMEQ<float> mFilter;
    bool mIsStale = false;
};

} // namespace qlm
