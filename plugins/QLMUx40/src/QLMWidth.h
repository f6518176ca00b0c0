#pragma once

#include "externals/GenericAudio/QLMFAMEQ.h"
#include "externals/GenericAudio/QLMParameterRecords.h"
#include "plugins/QLMUx40/commons/QLMUx40Parameters.h"

namespace qlm::ux40 {

/// The six ways of changing the stereo width. Each is a gain for mid and side, which the gain stage applies,
/// and a curve for each, which this stage does.
class QLMWidth {
public:
    QLMWidth(uint32_t maxFrames, double sampleRate, uint32_t firLength);

    /// `width` runs from 0, mono, over 1, unchanged, to 2.
    [[nodiscard]] static double midGain(WidthMode mode, double width);
    [[nodiscard]] static double sideGain(WidthMode mode, double width);

    void process(const QLMParameterRecords& params, QLMAudioBuffer<double>& block, uint32_t frames);
    void reset();

private:
    // Each of these fills `mCurves`, in dB.
    void narrowNaturally(double width);
    void widenNaturally(double width);
    void shuffle(double width, double cornerHertz);

    void design(WidthMode mode, double width);

    std::vector<double> mBinFreqs;
    std::vector<double> mShape; ///< a gentle high-pass at 3 kHz: where the natural mode acts most
    std::array<std::vector<double>, 2> mCurves;
    std::array<QLMFAMEQ<float>, 2> mEQ;
};

} // namespace qlm::ux40
