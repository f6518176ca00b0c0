#include "platform/audio/RealDft.h"

#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

/// Two signals at once give what each gives alone, there and back; the odd parts at 0 Hz and at half the rate
/// count for nothing in either.
template <typename T>
void checkBoth(size_t length, double tolerance) {
    vec::RealDft<T> alone(length), both(length);
    std::array<std::vector<T>, 2> re, im, signals;
    for (size_t which = 0; which < 2; ++which) {
        const auto signal = noise<T>(length, 1, static_cast<uint32_t>(1 + which));
        std::ranges::copy(signal, alone.signal().begin());
        alone.forward();
        re[which].assign(alone.real().begin(), alone.real().end());
        im[which].assign(alone.imaginary().begin(), alone.imaginary().end());
        std::ranges::copy(signal, both.signal(which).begin());
    }
    both.forwardBoth();
    for (size_t which = 0; which < 2; ++which) {
        EXPECT_LT(largestDifference(both.real(which), re[which]), tolerance * double(length)) << which;
        EXPECT_LT(largestDifference(both.imaginary(which), im[which]), tolerance * double(length)) << which;
    }

    for (size_t which = 0; which < 2; ++which) {
        const auto spectrumRe = noise<T>(length / 2 + 1, 1, static_cast<uint32_t>(5 + which));
        const auto spectrumIm = noise<T>(length / 2 + 1, 1, static_cast<uint32_t>(7 + which));
        for (auto* dft : {&alone, &both}) {
            std::ranges::copy(spectrumRe, dft->real(dft == &both ? which : 0).begin());
            std::ranges::copy(spectrumIm, dft->imaginary(dft == &both ? which : 0).begin());
        }
        alone.inverse();
        signals[which].assign(alone.signal().begin(), alone.signal().end());
    }
    both.inverseBoth();
    for (size_t which = 0; which < 2; ++which)
        EXPECT_LT(largestDifference(both.signal(which), signals[which]), tolerance * double(length)) << which;
}

TEST(RealDft, TransformsTwoSignalsAsOne) {
    for (const size_t length : {2, 8, 128, 256}) {
        SCOPED_TRACE(length);
        checkBoth<float>(length, 1e-6);
        checkBoth<double>(length, 1e-14);
    }
}

} // namespace
} // namespace qlm::test
