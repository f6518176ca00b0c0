#pragma once

#include "externals/GenericAudio/QLMDFT.h"

#include <vector>

namespace qlm {

/// Turns a magnitude response into the minimum-phase FIR filter that has it, by folding the real
/// cepstrum. A design costs three transforms and allocates nothing.
template <typename T>
class QLMFR2FIR {
public:
    /// The length is rounded up to a power of two.
    explicit QLMFR2FIR(uint32_t length);

    [[nodiscard]] uint32_t length() const { return static_cast<uint32_t>(mLogMag.size()); }

    /// Where the response goes before `calc`: natural logarithms of the magnitude at length / 2
    /// evenly spaced frequencies from 0 Hz up to half the sample rate.
    [[nodiscard]] std::span<T> logMagnitude() { return std::span(mLogMag).first(length() / 2); }

    /// Fills `logMagnitude` from a curve in dB, held within 300 dB of unity.
    void setCurveDb(std::span<const T> curve);

    /// Writes `length` taps, first tap first.
    void calc(std::span<T> taps);

private:
    void foldCepstrum();
    void exponentiate();

    std::vector<T> mLogMag;
    std::vector<T> mRe, mIm;
    std::vector<T> mMagnitude;
    QLMDFT<T> mDFT;
};

} // namespace qlm
