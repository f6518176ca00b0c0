#include "externals/GenericAudio/QLMBiquadS.h"
#include "externals/GenericAudio/QLMFR2FIR.h"

#include "tests/support/Signals.h"

#include <benchmark/benchmark.h>

namespace qlm {
namespace {

void firDesign(benchmark::State& state) {
    QLMFR2FIR<double> designer(state.range(0));
    const auto curve = test::sine<double>(designer.length() / 2, 1, designer.length(), 6);
    std::vector<double> taps(designer.length());
    for (auto _ : state) {
        designer.setCurveDb(curve);
        designer.calc(taps);
    }
}
BENCHMARK(firDesign)->ArgName("taps")->Arg(512)->Arg(2048)->Arg(8192)->Unit(benchmark::kMicrosecond);

/// A stereo cut, at rest or swept without pause; an item is one frame.
void smoothedCut(benchmark::State& state) {
    constexpr uint32_t kFrames = 64;
    const auto order = static_cast<double>(state.range(0));
    const bool gliding = state.range(1) != 0;
    QLMBiquadS<double> filter(8, 2, kFrames, 48000);
    QLMAudioBuffer<double> source(1, kFrames), block(2, kFrames);
    vec::copy(source.channel(0, kFrames), test::noise(kFrames));

    size_t count = 0;
    for (auto _ : state) {
        const bool high = gliding && ++count / 50 % 2 != 0;
        filter.setFromSpecs(high ? 8000 : 200, 0, 0, order, QLMBiquadSType::kLowPass);
        block.fill(source, kFrames);
        filter.process(block, kFrames);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(smoothedCut)->ArgNames({"order", "gliding"})->ArgsProduct({{2, 16}, {0, 1}});

} // namespace
} // namespace qlm
