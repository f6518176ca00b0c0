/*
 * Times the vector kernels one by one on noise: FIR convolution and decimation, biquad cascades,
 * sums of spectrum products and real Fourier transforms. The FIR cases share one helper that takes
 * the kernel as a callable, so they differ only in kernel and sizes. Buffers are allocated and
 * filled before the timed loop. Only the transforms also refill their input inside it.
 */
#include "platform/audio/Biquad.h"
#include "platform/audio/RealDft.h"
#include "platform/audio/Vector.h"

#include "tests/support/Signals.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace qlm {
namespace {

/// Times `filter(out, in, taps)`; an item is one multiply-add.
void timeFir(benchmark::State& state, size_t factor, auto filter) {
    const auto taps = test::noise(state.range(0));
    std::vector<float> out(state.range(1));
    // The last output of a plain convolution starts at sample frames - 1 and reads one sample per
    // tap, so this length always suffices: 2048 taps and 1024 frames give 3072 samples, of which
    // the last window reads 1023 to 3070.
    const auto in = test::noise(taps.size() + out.size() * factor);
    for (auto _ : state) {
        filter(out, in, taps);
        benchmark::DoNotOptimize(out.data());
        // With the pointer to the output made visible above, this makes the compiler treat the
        // results as read, so it cannot drop the filter's writes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void convolution(benchmark::State& state) {
    timeFir(state, 1, [](auto& out, const auto& in, const auto& taps) { vec::convolve(out, in, taps); });
}
BENCHMARK(convolution)->ArgNames({"taps", "frames"})->ArgsProduct({{55, 500, 2048}, {64, 1024}});

/// The yardstick for `convolution`.
void plainConvolution(benchmark::State& state) {
    // Output i is the sum of taps[k] * in[i + k], with the taps not reversed. The 0.0f start value
    // keeps the sum in float.
    timeFir(state, 1, [](auto& out, const auto& in, const auto& taps) {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = std::inner_product(taps.begin(), taps.end(), &in[i], 0.0f);
    });
}
BENCHMARK(plainConvolution)->ArgNames({"taps", "frames"})->Args({2048, 1024});

void decimation(benchmark::State& state) {
    constexpr size_t kFactor = 4;
    timeFir(state, kFactor,
            [](auto& out, const auto& in, const auto& taps) { vec::decimate(out, in, taps, kFactor); });
}
BENCHMARK(decimation)->ArgNames({"taps", "frames"})->Args({217, 1024});

/// An item is one frame of all lanes.
template <typename T>
void biquadCascade(benchmark::State& state) {
    constexpr size_t kFrames = 1000;
    const size_t numLanes = state.range(0), numSections = state.range(1);
    const std::vector<vec::BiquadSection> sections(numSections, {0.02, 0.04, 0.02, -1.56, 0.64});
    const auto in = test::noise<T>(kFrames);
    std::vector<T> out(numLanes * kFrames);
    // Each lane has its own stretch of state, in double even for float samples, and it is not
    // cleared between iterations. The lanes share input and sections but write apart: lane 3 fills
    // out[3000] to out[3999]. They hold raw pointers, so none of these vectors may be resized once
    // the lanes are built.
    std::vector<double> states(numLanes * vec::biquadStateSize(numSections));
    std::vector<vec::BiquadLane<T>> lanes;
    for (size_t l = 0; l < numLanes; ++l)
        lanes.push_back(
            {sections.data(), &states[l * vec::biquadStateSize(numSections)], in.data(), &out[l * kFrames]});

    for (auto _ : state)
        vec::filterBiquads(lanes, numSections, kFrames);
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(biquadCascade<float>)->ArgNames({"lanes", "sections"})->ArgsProduct({{1, 4}, {1}});
BENCHMARK(biquadCascade<double>)->ArgNames({"lanes", "sections"})->ArgsProduct({{1, 2, 4}, {1, 2, 4, 8}});

/// Products of spectra as a segment of fast convolution sums them; an item is one complex multiply-add.
void spectrumProducts(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    const auto bins = static_cast<size_t>(state.range(1));
    const size_t stride = vec::spectrumStride(bins);
    const auto a = test::noise(2 * count * stride, 1, 1), b = test::noise(2 * count * stride, 1, 2);
    std::vector<float> re(bins), im(bins);
    for (auto _ : state) {
        vec::sumSpectra(re, im, a, b, count, stride);
        benchmark::DoNotOptimize(re.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(spectrumProducts)->ArgNames({"spectra", "bins"})->Args({7, 65})->Args({11, 129})->Args({63, 129});

/// A transform there and back, as a segment of fast convolution costs. The round trip is unscaled, so each
/// iteration starts again from the same signal.
template <typename T>
void realTransforms(benchmark::State& state) {
    vec::RealDft<T> dft(state.range(0));
    const auto signal = test::noise<T>(dft.length());
    for (auto _ : state) {
        // The copy is part of the timed work. Without it the unscaled round trips would multiply
        // the signal again and again until it overflowed.
        std::ranges::copy(signal, dft.signal().begin());
        dft.forward();
        dft.inverse();
        benchmark::DoNotOptimize(dft.signal().data());
    }
}
BENCHMARK(realTransforms<float>)->ArgName("length")->Arg(64)->Arg(128)->Arg(256);
BENCHMARK(realTransforms<double>)->ArgName("length")->Arg(128);

} // namespace
} // namespace qlm
