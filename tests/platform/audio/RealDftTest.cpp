#include "platform/audio/RealDft.h"

#include "tests/platform/audio/InstructionSets.h"
#include "tests/support/Signals.h"

#include <complex>
#include <numbers>

namespace qlm::test {
namespace {

template <typename T>
class RealDftTest : public testing::Test {};

using SampleTypes = testing::Types<float, double>;
TYPED_TEST_SUITE(RealDftTest, SampleTypes);

/// Every bin against the sum that defines it, and the way back, at lengths below a vector, of whole vectors
/// and between, and of an odd number of pairs.
TYPED_TEST(RealDftTest, AgreesWithTheSumsThatDefineItBothWays) {
    using T = TypeParam;
    const double tolerance = std::is_same_v<T, float> ? 2e-6 : 1e-14;
    onEveryInstructionSet([&] {
        for (const size_t length : {2, 4, 6, 16, 18, 34, 128, 256, 1024}) {
            vec::RealDft<T> dft(length);
            const auto signal = noise<T>(length, 1, 3);
            std::ranges::copy(signal, dft.signal().begin());
            dft.forward();

            const double error = largestOf(dft.bins(), [&](size_t k) {
                std::complex<double> sum;
                for (size_t n = 0; n < length; ++n)
                    sum += double(signal[n]) *
                           std::polar(1.0, -2 * std::numbers::pi * double(k * n % length) / double(length));
                return std::abs(std::complex<double>(dft.real()[k], dft.imaginary()[k]) - sum);
            });
            EXPECT_LT(error, tolerance * double(length)) << length << " samples";

            dft.inverse();
            const double back = largestOf(length, [&](size_t n) {
                return double(dft.signal()[n]) / double(length) - double(signal[n]);
            });
            EXPECT_LT(back, tolerance * 4) << length << " samples";
        }
    });
}

/// The imaginary parts of the first and last bins, which a real signal does not have, are not heard.
TYPED_TEST(RealDftTest, TheWayBackIgnoresImaginaryPartsThatARealSignalCannotHave) {
    using T = TypeParam;
    vec::RealDft<T> dft(16);
    std::ranges::fill(dft.real(), T{0});
    std::ranges::fill(dft.imaginary(), T{0});
    dft.real()[0] = 16;
    dft.imaginary()[0] = 5;
    dft.imaginary()[8] = -3;
    dft.inverse();
    for (const T sample : dft.signal())
        EXPECT_NEAR(sample, 16, 1e-5);
}

} // namespace
} // namespace qlm::test
