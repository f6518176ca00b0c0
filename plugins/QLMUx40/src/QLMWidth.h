#pragma once

#include "externals/GenericAudio/QLMFAMEQ.h"
#include "externals/GenericAudio/QLMParameterRecords.h"
#include "plugins/QLMUx40/commons/QLMUx40Parameters.h"

namespace qlm::ux40 {

/// The six ways of changing the stereo width. Each is a gain for mid and side, which the gain stage applies,
/// and a curve for each, which this stage does. The curves are worked out on the background queue, with
/// their designs.
class QLMWidth {
public:
    QLMWidth(uint32_t maxFrames, double sampleRate, uint32_t firLength);
    /// Its equalisers keep the addresses of its curve makers.
    QLMWidth(const QLMWidth&) = delete;
    QLMWidth& operator=(const QLMWidth&) = delete;

    /// `width` runs from 0, mono, over 1, unchanged, to 2.
    [[nodiscard]] static double midGain(WidthMode mode, double width);
    [[nodiscard]] static double sideGain(WidthMode mode, double width);

    void process(const QLMParameterRecords& params, QLMAudioBuffer<double>& block, uint32_t frames);
    void reset();

private:
    struct Settings {
        WidthMode mode{};
        double width = 1;
    };

    [[nodiscard]] static bool isFlat(const Settings& settings, Channel ch);

    /// The curves of both channels, in dB, for the settings.
    class Curves {
    public:
        Curves(std::span<const double> binFreqs, std::span<const double> shape);
        void make(const Settings& settings);
        [[nodiscard]] std::span<const double> of(Channel ch) const { return mCurves[ch]; }

    private:
        void narrowNaturally(double width);
        void widenNaturally(double width);
        void shuffle(double width, double cornerHertz);

        std::span<const double> mBinFreqs;
        std::span<const double> mShape;
        std::array<std::vector<double>, 2> mCurves;
    };

    /// Works out one channel's curve on the background queue, from the settings it kept.
    struct Maker final : QLMCurveMaker {
        Maker(const Settings& wanted, Channel ch, std::span<const double> binFreqs,
              std::span<const double> shape);
        void keepSettings() override { kept = wanted; }
        void makeCurve(std::span<double> curveDb) override;

        const Settings& wanted;
        Settings kept;
        Channel channel;
        Curves curves;
    };

    std::vector<double> mBinFreqs;
    std::vector<double> mShape; ///< a gentle high-pass at 3 kHz: where the natural mode acts most
    Settings mWanted;
    std::array<std::optional<Maker>, 2> mMakers;
    std::vector<double> mFlat;
    std::array<QLMFAMEQ<float>, 2> mEQ;
};

} // namespace qlm::ux40
