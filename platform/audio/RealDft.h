#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace qlm::vec {

/// A discrete Fourier transform of a real signal of one even length, in float or double, that keeps a
/// spectrum's real and imaginary parts apart: bins 0 to length / 2, of each. Unscaled in both directions.
/// Constructing and destroying it take a lock; running it neither locks nor allocates.
template <typename T>
class RealDft {
public:
    explicit RealDft(size_t length);
    RealDft(RealDft&&) noexcept;
    RealDft& operator=(RealDft&&) noexcept;
    ~RealDft();

    [[nodiscard]] size_t length() const;
    [[nodiscard]] size_t bins() const { return length() / 2 + 1; }

    /// `length` samples, of the first signal or of the second.
    [[nodiscard]] std::span<T> signal(size_t which = 0);
    /// `bins` values each.
    [[nodiscard]] std::span<T> real(size_t which = 0);
    [[nodiscard]] std::span<T> imaginary(size_t which = 0);

    /// From the first signal to its spectrum: X[k] = the sum of x[n] * exp(-2 pi i k n / length).
    void forward();
    /// From the first spectrum, which it overwrites, to its signal, length times over. The imaginary parts at
    /// 0 Hz and at half the rate count as 0.
    void inverse();
    /// The same for both signals at once, at about the cost of one: one transform of length complex numbers.
    void forwardBoth();
    void inverseBoth();

private:
    struct Plans;
    std::unique_ptr<Plans> mPlans;
};

extern template class RealDft<float>;
extern template class RealDft<double>;

} // namespace qlm::vec
