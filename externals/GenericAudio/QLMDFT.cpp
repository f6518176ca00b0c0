/*
 * Runs a complex transform over split arrays by interleaving them into the transform's own input,
 * executing it, and splitting the scaled result again.
 */
#include "externals/GenericAudio/QLMDFT.h"

#include "platform/system/Assert.h"

namespace qlm {

template <typename T>
void QLMDFT<T>::process(std::span<const T> inRe, std::span<const T> inIm, std::span<T> outRe,
                        std::span<T> outIm) {
    const auto input = mDft.input();
    const size_t length = input.size();
    for (const size_t size : {inRe.size(), inIm.size(), outRe.size(), outIm.size()})
        QLM_ASSERT(size == 0 || size == length);

    // The inputs are read in full before an output is written, which is what lets them share
    // memory.
    for (size_t i = 0; i < length; ++i)
        input[i] = {inRe.empty() ? 0 : inRe[i], inIm.empty() ? 0 : inIm[i]};

    executeFFT();

    const auto output = mDft.output();
    // Forward, a constant 1 over 8 points gives 1 in bin 0, not 8.
    const double scale = mInverse ? 1 : 1 / static_cast<double>(length);
    for (size_t i = 0; i < outRe.size(); ++i)
        outRe[i] = output[i].real() * scale;
    for (size_t i = 0; i < outIm.size(); ++i)
        outIm[i] = output[i].imag() * scale;
}

template <typename T>
void QLMDFT<T>::executeFFT() {
    if (mInverse)
        mDft.inverse();
    else
        mDft.forward();
}

template class QLMDFT<double>;

} // namespace qlm
