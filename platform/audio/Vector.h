#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

/// Arithmetic over runs of floats or doubles, on the widest instruction set that the processor has.
///
/// Runs may have any length and any alignment. The first argument receives the result and sets the
/// length. Unless a function says otherwise, the result may be one of the inputs.
namespace qlm::vec {

template <typename T>
concept Sample = std::same_as<T, float> || std::same_as<T, double>;

/// An input that is either a run of values or one value that stands for all of them, so that a
/// moving ramp and a resting one take the same call.
template <Sample T>
class Operand {
public:
    Operand(T constant = 0) : mConstant(constant) {}

    template <std::convertible_to<std::span<const T>> Run>
    Operand(const Run& run) : mRun(run), mIsConstant(false) {}

    [[nodiscard]] bool isConstant() const { return mIsConstant; }
    [[nodiscard]] T constant() const { return mConstant; }
    [[nodiscard]] std::span<const T> run() const { return mRun; }

private:
    std::span<const T> mRun;
    T mConstant = 0;
    bool mIsConstant = true;
};

/// The sample type of a span, vector or array.
template <typename Run>
using SampleOf = typename decltype(std::span(std::declval<Run&>()))::element_type;

/// An operand that goes with the result `Run`.
template <typename Run>
using In = Operand<SampleOf<Run>>;

namespace detail {

enum class Op : uint8_t {
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kMultiplyAdd,
    kMix,
    kClip,
    kRound,
    kFraction,
    kExp,
    kLog,
    kPow,
    kSin,
    kCos,
};

void map(Op op, std::span<float> out, const Operand<float>& a, const Operand<float>& b = {},
         const Operand<float>& c = {});
void map(Op op, std::span<double> out, const Operand<double>& a, const Operand<double>& b = {},
         const Operand<double>& c = {});

} // namespace detail

/// a + b
template <typename Run>
void add(Run&& out, In<Run> a, In<Run> b) {
    detail::map(detail::Op::kAdd, out, a, b);
}

/// a - b
template <typename Run>
void subtract(Run&& out, In<Run> a, In<Run> b) {
    detail::map(detail::Op::kSubtract, out, a, b);
}

/// a * b
template <typename Run>
void multiply(Run&& out, In<Run> a, In<Run> b) {
    detail::map(detail::Op::kMultiply, out, a, b);
}

/// a / b
template <typename Run>
void divide(Run&& out, In<Run> a, In<Run> b) {
    detail::map(detail::Op::kDivide, out, a, b);
}

/// a * b + c
template <typename Run>
void multiplyAdd(Run&& out, In<Run> a, In<Run> b, In<Run> c) {
    detail::map(detail::Op::kMultiplyAdd, out, a, b, c);
}

/// from * (1 - amount) + to * amount: exactly `from` at 0 and exactly `to` at 1.
template <typename Run>
void mix(Run&& out, In<Run> from, In<Run> to, In<Run> amount) {
    detail::map(detail::Op::kMix, out, from, to, amount);
}

/// x held within low ... high.
template <typename Run>
void clip(Run&& out, In<Run> x, In<Run> low, In<Run> high) {
    detail::map(detail::Op::kClip, out, x, low, high);
}

/// The nearest whole number; halves go to the even one.
template <typename Run>
void round(Run&& out, In<Run> x) {
    detail::map(detail::Op::kRound, out, x);
}

/// x - floor(x)
template <typename Run>
void fraction(Run&& out, In<Run> x) {
    detail::map(detail::Op::kFraction, out, x);
}

template <typename Run>
void exp(Run&& out, In<Run> x) {
    detail::map(detail::Op::kExp, out, x);
}

/// The natural logarithm; minus infinity at and below 0.
template <typename Run>
void log(Run&& out, In<Run> x) {
    detail::map(detail::Op::kLog, out, x);
}

/// A base below 0 counts as 0, and 0 to a positive power is 0.
template <typename Run>
void pow(Run&& out, In<Run> base, In<Run> exponent) {
    detail::map(detail::Op::kPow, out, base, exponent);
}

/// For angles within 39000 radians of 0.
template <typename Run>
void sin(Run&& out, In<Run> radians) {
    detail::map(detail::Op::kSin, out, radians);
}

/// For angles within 39000 radians of 0.
template <typename Run>
void cos(Run&& out, In<Run> radians) {
    detail::map(detail::Op::kCos, out, radians);
}

/// Copies out.size() samples, changing their precision where the types differ. Runs of one type may
/// overlap.
void copy(std::span<float> out, std::span<const float> in);
void copy(std::span<float> out, std::span<const double> in);
void copy(std::span<double> out, std::span<const float> in);
void copy(std::span<double> out, std::span<const double> in);

/// Reads `table` at fractional positions by linear interpolation. Positions beyond either end give
/// the entry at that end.
void lookUp(std::span<double> out, std::span<const double> table, std::span<const double> positions);

/// The largest magnitude; 0 for an empty run.
[[nodiscard]] float peak(std::span<const float> x);
[[nodiscard]] double peak(std::span<const double> x);

/// The sum of a[i] * b[i] over a.size() pairs.
[[nodiscard]] float dot(std::span<const float> a, std::span<const float> b);
[[nodiscard]] double dot(std::span<const double> a, std::span<const double> b);

/// An FIR filter whose taps are given last tap first: out[i] = dot(reversedTaps, in from i on).
/// `in` holds out.size() + reversedTaps.size() - 1 samples and does not overlap `out`.
void convolve(std::span<float> out, std::span<const float> in, std::span<const float> reversedTaps);
void convolve(std::span<double> out, std::span<const double> in, std::span<const double> reversedTaps);

/// Every `factor`-th result of `convolve`: out[i] = dot(reversedTaps, in from i * factor on).
void decimate(std::span<float> out, std::span<const float> in, std::span<const float> reversedTaps,
              size_t factor);

/// The multiple of which a spectrum's stride is, in `sumSpectra`.
inline constexpr size_t kSpectrumAlignment = 16;

/// The least stride that holds `bins` bins, with room for `sumSpectra` to read whole vectors.
[[nodiscard]] constexpr size_t spectrumStride(size_t bins) {
    return (bins + kSpectrumAlignment - 1) / kSpectrumAlignment * kSpectrumAlignment;
}

/// Sums the products of `count` pairs of spectra: re[k] + i im[k] = the sum over p of a_p[k] * b_p[k], for
/// the re.size() bins. Spectrum p of `a` or `b` takes 2 * stride values from 2 * p * stride on: its real
/// parts, and `stride` later its imaginary parts. The stride is a multiple of kSpectrumAlignment that holds
/// the bins and finite padding after them. The result does not overlap the inputs.
void sumSpectra(std::span<float> re, std::span<float> im, std::span<const float> a, std::span<const float> b,
                size_t count, size_t stride);
void sumSpectra(std::span<double> re, std::span<double> im, std::span<const double> a,
                std::span<const double> b, size_t count, size_t stride);

} // namespace qlm::vec
