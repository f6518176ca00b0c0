#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <random>
#include <span>
#include <vector>

/// Test signals and measurements, in plain arithmetic that shares nothing with the code under test.
/// A signal is any span, vector or array of floats or doubles. Frequencies are in hertz.
namespace qlm::test {

inline constexpr double kTwoPi = 2 * std::numbers::pi;

[[nodiscard]] inline double toDb(double gain) {
    return 20 * std::log10(gain);
}
[[nodiscard]] inline double fromDb(double decibels) {
    return std::pow(10.0, decibels / 20);
}

template <typename T = float>
[[nodiscard]] std::vector<T> sine(size_t frames, double frequency, double sampleRate, double amplitude = 1,
                                  double phase = 0) {
    std::vector<T> signal(frames);
    for (size_t i = 0; i < frames; ++i)
        signal[i] = static_cast<T>(amplitude * std::sin(kTwoPi * frequency * double(i) / sampleRate + phase));
    return signal;
}

/// White noise, uniform within the amplitude, and the same for the same seed.
template <typename T = float>
[[nodiscard]] std::vector<T> noise(size_t frames, double amplitude = 1, uint32_t seed = 1) {
    std::mt19937 generator(seed);
    std::vector<T> signal(frames);
    for (T& sample : signal)
        sample = static_cast<T>(amplitude * (2 * double(generator()) / std::mt19937::max() - 1));
    return signal;
}

template <typename T = float>
[[nodiscard]] std::vector<T> impulse(size_t frames, size_t position = 0) {
    std::vector<T> signal(frames);
    signal.at(position) = 1;
    return signal;
}

/// The last `frames` samples, where a filter has settled.
[[nodiscard]] auto tail(const auto& signal, size_t frames) {
    return std::span(signal).last(frames);
}

/// Calls `process(offset, frames)` for each block of a signal `length` frames long.
void inBlocks(size_t length, size_t blockSize, auto&& process) {
    for (size_t offset = 0; offset < length; offset += blockSize)
        process(offset, static_cast<uint32_t>(std::min(blockSize, length - offset)));
}

[[nodiscard]] double mean(const auto& signal) {
    double sum = 0;
    for (const double sample : signal)
        sum += sample;
    return sum / double(std::size(signal));
}

[[nodiscard]] double rms(const auto& signal) {
    double sum = 0;
    for (const double sample : signal)
        sum += sample * sample;
    return std::sqrt(sum / double(std::size(signal)));
}

/// The largest magnitude of `value(0)` ... `value(count - 1)`. A NaN counts as infinite, so that it
/// fails every bound.
[[nodiscard]] double largestOf(size_t count, auto&& value) {
    double largest = 0;
    for (size_t i = 0; i < count; ++i) {
        const double magnitude = std::abs(value(i));
        largest = std::isnan(magnitude) ? HUGE_VAL : std::max(largest, magnitude);
    }
    return largest;
}

[[nodiscard]] double peak(const auto& signal) {
    return largestOf(std::size(signal), [&](size_t i) { return signal[i]; });
}

/// The largest jump between neighbouring samples: a click shows here.
[[nodiscard]] double largestStep(const auto& signal) {
    return largestOf(std::size(signal), [&](size_t i) { return i ? double(signal[i]) - signal[i - 1] : 0; });
}

/// The peak of a - b; infinite if their lengths differ.
[[nodiscard]] double largestDifference(const auto& a, const auto& b) {
    if (std::size(a) != std::size(b))
        return HUGE_VAL;
    return largestOf(std::size(a), [&](size_t i) { return double(a[i]) - b[i]; });
}

/// The frequency response of the filter whose impulse response is given.
[[nodiscard]] std::complex<double> responseAt(const auto& impulseResponse, double frequency,
                                              double sampleRate) {
    std::complex<double> sum;
    for (size_t i = 0; i < std::size(impulseResponse); ++i)
        sum += double(impulseResponse[i]) * std::polar(1.0, -kTwoPi * frequency * double(i) / sampleRate);
    return sum;
}

[[nodiscard]] double responseDbAt(const auto& impulseResponse, double frequency, double sampleRate) {
    return toDb(std::abs(responseAt(impulseResponse, frequency, sampleRate)));
}

/// Amplitude and phase of the sine at one frequency in a steady signal. It is measured under a Hann
/// window, so the signal should hold some tens of cycles but need not hold a whole number.
[[nodiscard]] std::complex<double> toneAt(const auto& signal, double frequency, double sampleRate) {
    const auto length = double(std::size(signal));
    std::vector<double> windowed(std::size(signal));
    for (size_t i = 0; i < windowed.size(); ++i)
        windowed[i] = signal[i] * (1 - std::cos(kTwoPi * double(i) / length));
    return responseAt(windowed, frequency, sampleRate) * std::complex<double>(0, 2 / length);
}

/// In dB; 0 for a sine of amplitude 1.
[[nodiscard]] double levelDbAt(const auto& signal, double frequency, double sampleRate) {
    return toDb(std::abs(toneAt(signal, frequency, sampleRate)));
}

/// In radians; 0 for a sine that rises from 0 at the first sample.
[[nodiscard]] double phaseAt(const auto& signal, double frequency, double sampleRate) {
    return std::arg(toneAt(signal, frequency, sampleRate));
}

} // namespace qlm::test
