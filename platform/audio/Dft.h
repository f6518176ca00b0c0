#pragma once

#include <complex>
#include <cstddef>
#include <memory>
#include <span>

namespace qlm::vec {

/// A complex discrete Fourier transform of one length, unscaled in both directions. Constructing and
/// destroying it take a lock; running it neither locks nor allocates.
class Dft {
public:
    explicit Dft(size_t length);
    Dft(Dft&&) noexcept;
    Dft& operator=(Dft&&) noexcept;
    ~Dft();

    [[nodiscard]] std::span<std::complex<double>> input();
    [[nodiscard]] std::span<const std::complex<double>> output() const;

    /// output[k] = the sum of input[n] * exp(-2 pi i k n / length)
    void forward();
    /// The same with a positive exponent.
    void inverse();

private:
    struct Plans;
    std::unique_ptr<Plans> mPlans;
};

} // namespace qlm::vec
