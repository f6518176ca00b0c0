/*
 * Tests the vector kernels on each available instruction set against plain scalar code.
 * Elementwise kernels go through one fixture that feeds them noise and a sine, compares the output
 * with a double-precision formula and watches the elements on either side. Other tests pin exact
 * results at the edges of the ranges, and check reductions, conversions, table look-up, filtering
 * and products of spectra. The last one checks that denormal flushing is confined to a scope.
 */
#include "platform/audio/Vector.h"
#include "platform/audio/ScopedFlushDenormals.h"

#include "tests/platform/audio/InstructionSets.h"
#include "tests/support/Signals.h"

#include <limits>
#include <numeric>

namespace qlm::test {
namespace {

/// Shorter than a vector, whole vectors, and whole vectors with a rest, at every width.
constexpr size_t kLengths[] = {0, 1, 3, 8, 16, 17, 64, 131, 255};

template <typename T>
class Vector : public testing::Test {
protected:
    /// Holds a kernel against the same formula in plain arithmetic, on unaligned runs, and checks
    /// that it writes nothing around them.
    static void compare(const char* name, auto kernel, auto formula) {
        constexpr T kGuard = 99;
        for (const size_t length : kLengths) {
            const auto a = noise<T>(length, 10, 1);
            const auto b = sine<T>(length, 1, 7, 2, 0.3);
            // One guard element stands at each end. Starting the output at index 1 also puts it
            // off the vector's alignment.
            std::vector<T> out(length + 2, kGuard);
            kernel(std::span(out).subspan(1, length), std::span(a), std::span(b));

            const double error = largestOf(length, [&](size_t i) {
                const double expected = formula(double(a[i]), double(b[i]));
                // The error is relative for results above 1 and absolute below. An expected 1000
                // allows 1000 times the deviation, while an expected 0.001 is divided by 1, so
                // results near zero do not blow the ratio up.
                return (out[i + 1] - expected) / std::max(std::abs(expected), 1.0);
            });
            EXPECT_LT(error, 32 * std::numeric_limits<T>::epsilon()) << name << " of " << length;
            EXPECT_TRUE(out.front() == kGuard && out.back() == kGuard) << name << " of " << length;
        }
    }
};

using SampleTypes = testing::Types<float, double>;
TYPED_TEST_SUITE(Vector, SampleTypes);

// `a` and `b` mean different things in the two arguments: spans in the call, single doubles in the
// formula. A call made of two steps needs its own parentheses, or the comma between them would
// split the macro's arguments.
#define COMPARE(call, formula)                                                                               \
    TestFixture::compare(                                                                                    \
        #call, [](auto out, [[maybe_unused]] auto a, [[maybe_unused]] auto b) { call; },                     \
        []([[maybe_unused]] double a, [[maybe_unused]] double b) { return formula; })

TYPED_TEST(Vector, AgreesWithPlainArithmetic) {
    onEveryInstructionSet([] {
        COMPARE(vec::add(out, a, b), a + b);
        COMPARE(vec::subtract(out, 2, b), 2 - b);
        COMPARE(vec::multiply(out, a, 0.5), a * 0.5);
        COMPARE(vec::divide(out, a, b), a / b);
        COMPARE(vec::multiplyAdd(out, a, b, 3), a * b + 3);
        COMPARE(vec::mix(out, a, 4, b), a * (1 - b) + 4 * b);
        COMPARE(vec::clip(out, a, -3, b), std::clamp(a, -3.0, b));
        COMPARE(vec::round(out, a), std::nearbyint(a));
        COMPARE(vec::fraction(out, a), a - std::floor(a));
        COMPARE(vec::exp(out, a), std::exp(a));
        COMPARE(vec::sin(out, a), std::sin(a));
        COMPARE(vec::cos(out, a), std::cos(a));
        // Squaring the noise first gives the logarithm, and the power below, a base that is not
        // negative. Both then run in place, reading and writing `out`.
        COMPARE((vec::multiply(out, a, a), vec::log(out, out)), std::log(a * a));
        COMPARE((vec::multiply(out, a, a), vec::pow(out, out, b)), std::pow(a * a, b));
    });
}

TYPED_TEST(Vector, IsDefinedAtTheEndsOfItsRanges) {
    using T = TypeParam;
    constexpr T kInfinity = std::numeric_limits<T>::infinity();
    onEveryInstructionSet([&] {
        std::vector<T> out(4);
        // A negative base gives 0 here where std::pow would give NaN for the exponent 0.5, and
        // zero to the power of zero is 1.
        vec::pow(out, std::vector<T>{0, 0, -0.1f, 0}, std::vector<T>{100, 0.1f, 0.5, 0});
        EXPECT_EQ(out, (std::vector<T>{0, 0, 0, 1}));
        // Negative input is treated like zero and gives minus infinity, where std::log would give
        // NaN.
        vec::log(out, std::vector<T>{0, -1, 1, 1});
        EXPECT_EQ(out, (std::vector<T>{-kInfinity, -kInfinity, 0, 0}));
        vec::exp(out, std::vector<T>{-kInfinity, -1e9, 0, 1e9});
        EXPECT_EQ(out, (std::vector<T>{0, 0, 1, kInfinity}));
        // Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2. The result for -0.5
        // may be negative zero, which compares equal to 0.
        vec::round(out, std::vector<T>{0.5, 1.5, 2.5, -0.5});
        EXPECT_EQ(out, (std::vector<T>{0, 2, 2, 0}));
        // Weights of 0 and 1 must return the two ends exactly, even when they are as far apart as
        // 0.1 and 1e6.
        vec::mix(out, 0.1f, 1e6, std::vector<T>{0, 1, 0, 1});
        EXPECT_EQ(out, (std::vector<T>{0.1f, 1e6, 0.1f, 1e6}));
    });
}

TYPED_TEST(Vector, ReducesAndConvertsRunsOfAnyLength) {
    using T = TypeParam;
    onEveryInstructionSet([] {
        for (const size_t length : kLengths) {
            const auto a = noise<T>(length, 1, 1), b = noise<T>(length, 1, 2);
            // A peak involves no rounding and must match exactly. The dot product may add in
            // another order than the double-precision reference, hence its tolerance.
            EXPECT_EQ(vec::peak(a), peak(a));
            EXPECT_NEAR(vec::dot(a, b), std::inner_product(a.begin(), a.end(), b.begin(), 0.0), 1e-5);

            std::vector<float> floats(length);
            std::vector<double> doubles(length);
            vec::copy(floats, a);
            vec::copy(doubles, a);
            EXPECT_EQ(floats, std::vector<float>(a.begin(), a.end()));
            EXPECT_EQ(doubles, std::vector<double>(a.begin(), a.end()));
        }
    });
}

TEST(VectorLookUp, InterpolatesAndHoldsTheEnds) {
    onEveryInstructionSet([] {
        const std::vector<double> table{1, 3, -1};
        std::vector<double> values{-5, 0, 0.25, 1, 1.5, 2, 2.5, 1e300, NAN};
        // Values are positions in the table, and the output replaces them in place. 0.25 lies a
        // quarter of the way from 1 to 3 and gives 1.5; 1.5 lies halfway from 3 to -1 and gives 1.
        // Positions outside hold the nearest end, and NaN yields the first entry.
        vec::lookUp(values, table, values);
        EXPECT_EQ(values, (std::vector<double>{1, 1, 1.5, 3, 1, -1, -1, -1, 1}));
    });
}

TEST(VectorFir, ConvolutionAndDecimationAgreeWithTheSumThatDefinesThem) {
    onEveryInstructionSet([] {
        for (const size_t factor : {1, 2, 4}) {
            for (const size_t numTaps : {1, 2, 31, 128, 255}) {
                for (const size_t frames : kLengths) {
                    const auto taps = noise(numTaps, 1, 1);
                    // The last output starts at (frames - 1) * factor and reads numTaps samples,
                    // so this is the exact length needed: 3 frames by 4 with 31 taps take 39
                    // samples. No frames need no input, and the check keeps frames - 1 from
                    // wrapping.
                    const auto in = noise(frames ? (frames - 1) * factor + numTaps : 0, 1, 2);
                    std::vector<float> out(frames);
                    factor == 1 ? vec::convolve(out, in, taps) : vec::decimate(out, in, taps, factor);

                    const double error = largestOf(frames, [&](size_t i) {
                        // The taps are applied in the order they are stored, without reversal,
                        // starting at the sample for this output.
                        return out[i] - std::inner_product(taps.begin(), taps.end(), &in[i * factor], 0.0);
                    });
                    EXPECT_LT(error, 2e-5) << numTaps << " taps, " << frames << " frames, by " << factor;
                }
            }
        }
    });
}

/// Sums of products of spectra, against complex arithmetic, in both precisions; nothing past the bins is
/// written.
template <typename T>
void checkSpectrumProducts(double tolerance) {
    for (const size_t bins : {1, 7, 16, 33, 65, 129}) {
        for (const size_t count : {1, 3, 11}) {
            const size_t stride = vec::spectrumStride(bins);
            const auto a = noise<T>(2 * count * stride, 1, 1), b = noise<T>(2 * count * stride, 1, 2);
            // One element more than the kernel is given, so that a write past the last bin would
            // replace the 7.
            std::vector<T> re(bins + 1, 7), im(bins + 1, 7);
            vec::sumSpectra(std::span(re).first(bins), std::span(im).first(bins), a, b, count, stride);

            const double error = largestOf(bins, [&](size_t k) {
                std::complex<double> sum;
                for (size_t p = 0; p < count; ++p) {
                    // Each spectrum takes two strides, first the real parts and then the imaginary
                    // ones, so spectrum p begins at 2 * p * stride.
                    const size_t at = 2 * p * stride + k;
                    sum += std::complex<double>(a[at], a[at + stride]) *
                           std::complex<double>(b[at], b[at + stride]);
                }
                return std::abs(std::complex<double>(re[k], im[k]) - sum);
            });
            EXPECT_LT(error, tolerance) << bins << " bins, " << count << " spectra";
            EXPECT_EQ(re.back(), 7);
            EXPECT_EQ(im.back(), 7);
        }
    }
}

TEST(VectorFir, SumsProductsOfSpectra) {
    onEveryInstructionSet([] {
        checkSpectrumProducts<float>(1e-5);
        checkSpectrumProducts<double>(1e-13);
    });
}

TEST(VectorFir, ConvolvesInDoublePrecisionToo) {
    onEveryInstructionSet([] {
        const auto taps = noise<double>(299, 1, 1);
        for (const size_t frames : kLengths) {
            const auto in = noise<double>(frames + taps.size() - 1, 1, 2);
            std::vector<double> out(frames);
            vec::convolve(out, in, taps);
            const double error = largestOf(frames, [&](size_t i) {
                return out[i] - std::inner_product(taps.begin(), taps.end(), &in[i], 0.0);
            });
            EXPECT_LT(error, 1e-12) << frames << " frames";
        }
    });
}

TEST(ScopedFlushDenormals, FlushesOnlyWhileItLives) {
    // Volatile makes the divisions happen at run time and in their place, inside or outside the
    // guard's scope. Half the smallest normal float is subnormal, so it becomes 0 only while
    // flushing is on.
    volatile float smallest = std::numeric_limits<float>::min();
    volatile float half = 1;
    {
        const audio::ScopedFlushDenormals guard;
        half = smallest / 2;
    }
    EXPECT_EQ(half, 0);
    half = smallest / 2;
    EXPECT_GT(half, 0);
}

} // namespace
} // namespace qlm::test
