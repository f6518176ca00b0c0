#pragma once

#include "externals/GenericAudio/QLMFAMEQ.h"
#include "plugins/common/QLMLoudnessWeighting.h"
#include "plugins/common/QLMPassband.h"
#include "plugins/common/QLMTiltCurve.h"

namespace qlm {

/// A tilt curve at the level of a loudness mode, as a filter without latency that crossfades to each new
/// curve. The curve is worked out on the background queue with its design.
class QLMTiltEQ {
public:
    struct Settings {
        double gainDb = 0, lowHertz = 0, highHertz = 0;
        QLMLoudnessMode mode{};
    };

    /// The Auto mode allows for `passband`, if given, which outlives the tilt.
    QLMTiltEQ(uint32_t maxFrames, double sampleRate, uint32_t numCh, uint32_t firLength,
              QLMPassband* passband = nullptr);
    /// Its filter keeps the address of its curve maker.
    QLMTiltEQ(const QLMTiltEQ&) = delete;
    QLMTiltEQ& operator=(const QLMTiltEQ&) = delete;

    /// Call once a block, saying whether the settings changed. True when `setCurve` is due, which is not
    /// before the filter can take a new curve up.
    [[nodiscard]] bool wantsCurve(bool changed);
    void setCurve(const Settings& settings);
    [[nodiscard]] std::span<const double> frequencies() const { return mMaker.loudness.frequencies(); }

    [[nodiscard]] QLMFAMEQ<float>& filter() { return mFilter; }

private:
    /// Of its own, and before the filter, so that it is gone only once the filter's designs have stopped.
    struct Maker final : QLMCurveMaker {
        Maker(uint32_t curveLength, double sampleRate, QLMPassband* passband);
        void keepSettings() override;
        void makeCurve(std::span<double> curveDb) override;

        QLMPassband* passband;
        QLMLoudnessWeighting loudness;
        std::vector<double> passbandPower;
        Settings wanted, kept;
    };

    Maker mMaker;
    QLMFAMEQ<float> mFilter;
    bool mIsStale = false;
};

} // namespace qlm
