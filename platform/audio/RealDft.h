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

    /// `length` samples.
    [[nodiscard]] std::span<T> signal();
    /// `bins` values each.
    [[nodiscard]] std::span<T> real();
    [[nodiscard]] std::span<T> imaginary();

    /// From the signal to its spectrum: X[k] = the sum of x[n] * exp(-2 pi i k n / length).
    void forward();
    /// From a spectrum, which it overwrites, to the signal, length times over.
    void inverse();

private:
    struct Plans;
    std::unique_ptr<Plans> mPlans;
};

extern template class RealDft<float>;
extern template class RealDft<double>;

} // namespace qlm::vec
