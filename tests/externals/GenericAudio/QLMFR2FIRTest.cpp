/*
 * Checks a DFT against a Fourier sum worked out term by term, and a filter designer against
 * responses whose taps are known in closed form.
 */
#include "externals/GenericAudio/QLMFR2FIR.h"

#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

TEST(QLMDFT, ForwardIsTheScaledFourierSumAndInverseUndoesIt) {
    constexpr uint32_t kLength = 64;
    const auto signal = noise<double>(kLength);
    std::vector<double> re(kLength), im(kLength);
    QLMDFT<double> dft(kLength);

    dft.process(signal, {}, re, im);
    const auto error = [&](size_t k) {
        return std::complex(re[k], im[k]) - responseAt(signal, double(k), kLength) / double(kLength);
    };
    EXPECT_LT(largestOf(kLength, error), 1e-13);

    // The forward pass has already divided by the length, so the inverse needs no scaling to give
    // the signal back. It works in place on `re`.
    dft.setInverse(true);
    dft.process(re, im, re, {});
    EXPECT_LT(largestDifference(re, signal), 1e-13);
}

TEST(QLMFR2FIR, AFlatResponseIsAnImpulseOfAPowerOfTwoInLength) {
    // A length of 1000 is rounded up to 1024 taps, designed from 512 log magnitudes.
    QLMFR2FIR<double> designer(1000);
    std::vector<double> taps(1024);
    ASSERT_EQ(designer.logMagnitude().size(), 512u);
    designer.calc(taps);
    EXPECT_LT(largestDifference(taps, impulse(1024)), 1e-14);

    // A curve at -1000 dB comes out at a floor of -300 dB.
    designer.setCurveDb(std::vector(512, -1000.0));
    designer.calc(taps);
    EXPECT_NEAR(toDb(taps[0]), -300, 1e-9);
}

TEST(QLMFR2FIR, FindsTheMinimumPhaseFilterOfAMagnitude) {
    // These two have one magnitude; the first has its zero inside the unit circle.
    const std::vector<double> minimumPhase{1, -0.5}, maximumPhase{-0.5, 1};
    constexpr uint32_t kLength = 2048;
    QLMFR2FIR<double> designer(kLength);
    // The entries are natural logarithms, taken halfway between DFT bins: entry 0 belongs to 0.5 /
    // 2048 of the sample rate.
    for (size_t k = 0; k < kLength / 2; ++k)
        designer.logMagnitude()[k] = std::log(std::abs(responseAt(maximumPhase, double(k) + 0.5, kLength)));

    std::vector<double> taps(kLength);
    designer.calc(taps);
    EXPECT_LT(largestDifference(std::span(taps).first(2), minimumPhase), 1e-5);
    EXPECT_LT(peak(std::span(taps).subspan(2)), 1e-5);
}

} // namespace
} // namespace qlm::test
