#include "plugins/QLMNDither/src/QLMRequantiser.h"

#include "tests/support/Signals.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace qlm {
namespace {

using Feedback = ndither::QLMRequantiser::Feedback;

/// Two channels shaped together, with their errors fed back directly or by partitions; an item is one frame.
void shaping(benchmark::State& state) {
    const auto length = static_cast<size_t>(state.range(0));
    const auto feedback = state.range(1) != 0 ? Feedback::kPartitioned : Feedback::kDirect;
    const auto frames = static_cast<uint32_t>(state.range(2));
    constexpr double kStep = 0x1p-15;

    const ndither::QLMRequantiser::Filter filter(test::noise<double>(length, 0.02, 1), feedback);
    std::vector<ndither::QLMRequantiser> requantisers;
    std::vector<std::vector<double>> input, samples, noise;
    for (uint32_t ch = 0; ch < 2; ++ch) {
        requantisers.emplace_back(frames, length, feedback);
        requantisers.back().setStep(kStep);
        requantisers.back().setFilter(filter);
        input.push_back(test::noise<double>(frames, 0.5, 2 + ch));
        samples.push_back(input.back());
        noise.push_back(test::noise<double>(frames, kStep, 4 + ch));
    }
    const std::array<ndither::QLMRequantiser::Channel, 2> channels{{
        {requantisers[0], samples[0], noise[0]},
        {requantisers[1], samples[1], noise[1]},
    }};

    // Shaping works in place, so each block starts again from the same input, as both ways do.
    for (auto _ : state) {
        std::ranges::copy(input[0], samples[0].begin());
        std::ranges::copy(input[1], samples[1].begin());
        ndither::QLMRequantiser::shape(channels);
        benchmark::DoNotOptimize(samples[0].data());
        benchmark::DoNotOptimize(samples[1].data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * frames);
}
BENCHMARK(shaping)
    ->ArgNames({"taps", "partitioned", "frames"})
    ->ArgsProduct({{128, 192, 224, 256, 272, 288, 300, 320, 384, 448, 512, 600, 1200}, {0, 1}, {64, 512}});

} // namespace
} // namespace qlm
