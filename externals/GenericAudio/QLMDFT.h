#pragma once

#include "platform/audio/Dft.h"

#include <cstdint>
#include <span>

namespace qlm {

/// A complex Fourier transform over separate real and imaginary arrays. The forward transform is
/// scaled by 1 / length and the inverse is not, so one undoes the other.
template <typename T>
class QLMDFT {
public:
    explicit QLMDFT(uint32_t length, bool inverse = false) : mInverse(inverse), mDft(length) {}

    void setInverse(bool inverse) { mInverse = inverse; }

    /// An empty input counts as zeros and an empty output is not written. Outputs may be the inputs.
    void process(std::span<const T> inRe, std::span<const T> inIm, std::span<T> outRe, std::span<T> outIm);

private:
    void executeFFT();

    bool mInverse;
    vec::Dft mDft;
};

} // namespace qlm
