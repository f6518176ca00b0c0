#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qlm::ndither {

/// Rounds one channel to a grid, after adding noise. With shaping, each rounding error is fed into the
/// samples that follow, so that output minus input is the error through an FIR filter. Nothing is clipped.
class QLMRequantiser {
public:
    QLMRequantiser(uint32_t maxFrames, size_t filterLength);

    /// The grid's spacing, a power of two.
    void setStep(double step) { mStep = step; }
    /// First tap first; that one is taken to be 1.
    void setFilter(std::span<const double> taps);

    /// Without shaping. Halves round away from zero. Earlier errors are kept for when shaping returns.
    void round(std::span<double> samples, std::span<const double> noise);
    void shape(std::span<double> samples, std::span<const double> noise);

    void forgetLastError() { mErrorHistory[mOrder - 1] = 0; }

private:
    /// The errors from before a chunk reach all of its samples in one convolution, off the path from one
    /// sample to the next. Only the errors made within it are fed back one by one, from registers.
    static constexpr size_t kChunk = 16;

    void shapeChunk(std::span<double> samples, const double* noise, double* history) const;

    size_t mOrder; ///< how many errors are fed back
    double mStep = 1;
    /// The taps after the first, last tap first, behind kChunk - 1 zeros.
    std::vector<double> mFeedback;
    /// The last mOrder errors, oldest first, then room for those of a block.
    std::vector<double> mErrorHistory;
};

} // namespace qlm::ndither
