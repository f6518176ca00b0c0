#include "externals/GenericAudio/QLMBiquadS.h"
#include "externals/GenericAudio/QLMFIRFilter.h"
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

/// A stereo FIR filter over a block of noise.
struct StereoFir {
    StereoFir(uint32_t length, uint32_t frames) : filter(2, frames, length), frames(frames) {
        for (uint32_t ch = 0; ch < 2; ++ch)
            vec::copy(in.channel(ch, frames), test::noise(frames, 0.25, ch + 1));
    }

    /// Of `taps` decaying taps, the last of which counts.
    QLMFIRFilter<float>::kernelStruct kernelOf(size_t taps) {
        auto kernel = filter.makeKernel();
        auto values = test::noise<double>(taps, 0.01, 7);
        values.back() = 0.01;
        kernel.setTaps(values, 0, filter.dft());
        return kernel;
    }

    void play(QLMFIRFilter<float>::kernelStruct& kernel) {
        filter.process(in, frames, kernel, out);
        benchmark::DoNotOptimize(out.channel(0, frames).data());
    }

    QLMFIRFilter<float> filter;
    uint32_t frames;
    QLMAudioBuffer<float> in{2, frames}, out{2, frames};
};

/// A kernel of fewer taps than the filter's length, in blocks of some frames; an item is one frame. The
/// kernels are those of the products, and two on either side of where splitting starts to pay.
void firFilter(benchmark::State& state) {
    StereoFir fir(static_cast<uint32_t>(state.range(0)), static_cast<uint32_t>(state.range(2)));
    auto kernel = fir.kernelOf(state.range(1));
    for (auto _ : state)
        fir.play(kernel);
    state.SetItemsProcessed(state.iterations() * fir.frames);
    state.counters["split"] = kernel.isPartitioned();
}
BENCHMARK(firFilter)
    ->ArgNames({"length", "taps", "frames"})
    ->Args({512, 191, 64})
    ->Args({1024, 256, 64})
    ->Args({1024, 320, 64})
    ->Args({1024, 479, 64})
    ->Args({2048, 1454, 512})
    ->Args({8192, 3612, 64});

/// The 64-frame block in which a split kernel joins a filter that has kept no spectra for as long as the
/// kernel reaches back, and works them out from the samples: Corvalane's at 192 kHz. The counter is its share
/// of the block's duration.
void firFilterTakingUpASplitKernel(benchmark::State& state) {
    constexpr uint32_t kLength = 8192, kFrames = 64;
    constexpr double kSampleRate = 192000;
    StereoFir fir(kLength, kFrames);
    auto flat = fir.filter.makeKernel(), split = fir.kernelOf(3612);
    for (auto _ : state) {
        state.PauseTiming();
        for (uint32_t played = 0; played < kLength; played += kFrames)
            fir.play(flat);
        state.ResumeTiming();
        fir.play(split);
    }
    state.counters["share_of_block"] = {kFrames / kSampleRate, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert};
}
BENCHMARK(firFilterTakingUpASplitKernel)->Unit(benchmark::kMicrosecond);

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
