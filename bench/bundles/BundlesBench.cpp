// Each bundle as a host runs it: stereo, with its stages switched on; at 48 kHz unless a case names a rate.

#include "tests/support/Signals.h"
#include "tests/support/window/WindowRig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace qlm::test {
namespace {

constexpr double kSampleRate = 48000;
constexpr std::array kSampleRates{44100.0, 48000.0, 96000.0, 192000.0};
constexpr uint32_t kSmallBlock = 64;

struct Sweep {
    const char* parameter;
    double low, high;
};

struct Case {
    std::string title;
    std::string bundle;
    std::map<std::string, double> settings;
    std::vector<Sweep> costliest;
};

const std::vector<Sweep> kTremoloSweeps{
    {"Rate", 0.5, 20}, {"Bias", 0, 100}, {"Wave", 0, 100}, {"Tube Color", 0, 200}};

const Case kCases[]{
    {"VuroControl", "VuroControl", {}, kTremoloSweeps},
    {"VuroControlHQ", "VuroControl", {{"HQ Mode", 1}}, kTremoloSweeps},
    {"Ostvale",
     "Ostvale",
     {{"Mid Tilt Gain", 3},
      {"Side Tilt Gain", -3},
      {"Mono Below Freq", 120},
      {"Stereo Width Mode", 1},
      {"Stereo Width", 130}},
     {{"Mid Tilt Gain", -12, 12},
      {"Side Tilt Gain", 12, -12},
      {"Stereo Width", 0, 200},
      {"Mono Below Freq", 40, 400},
      {"Mid Pan", -100, 100},
      {"Side Pan", 100, -100}}},
    {"Tembal",
     "Tembal",
     {{"Master Pan", 50}, {"Delay Pan Amt", 50}, {"Spectral Pan Amt", 50}, {"Phase Pan Amt", 50}},
     {{"Master Pan", -100, 100}}},
    {"Corvalane",
     "Corvalane",
     {{"Tilt Gain", 3}, {"Filter Range Low", 80}, {"Filter Range High", 12000}},
     {{"Tilt Gain", -12, 12},
      {"Filter Range Low", 20, 500},
      {"Filter Range High", 2000, 20000},
      {"Filter Slope Low", 6, 48},
      {"Filter Slope High", 48, 6}}},
    {"NimbDither", "NimbDither", {{"Bit Depth", 2}}, {{"Bit Depth", 0, 4}, {"Noise Shaping", 0, 4}}},
};

class Player {
public:
    Player(const Case& which, double sampleRate) : mRig(which.bundle, {.sampleRate = sampleRate}) {
        for (const auto& [name, value] : which.settings)
            mRig.set(name, value);
        mRig.render({noise(static_cast<size_t>(sampleRate), 0.25)});
    }

    void play(uint32_t frames) {
        mRig.instance().process(std::array<const float*, 2>{mIn[0].data(), mIn[1].data()},
                                std::array{mOut[0].data(), mOut[1].data()}, frames);
    }
    void mute() { mIn.assign(2, std::vector<float>(host::kMaxBlockFrames)); }
    PlugInRig& rig() { return mRig; }

private:
    PlugInRig mRig;
    Channels mIn{noise(host::kMaxBlockFrames, 0.25, 1), noise(host::kMaxBlockFrames, 0.25, 2)};
    Channels mOut = mIn;
};

/// Of this thread alone, so that a block is not charged for the time that another process had the core.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void steady(benchmark::State& state, const Case& which, double sampleRate, uint32_t frames, bool silent) {
    Player player(which, sampleRate);
    if (silent)
        player.mute();
    for (auto _ : state)
        player.play(frames);
    state.counters["seconds_per_frame"] = {double(frames), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert};
}

/// Every costly parameter sweeps its range twice a second, with a new value before each block.
void automated(benchmark::State& state, const Case& which, double sampleRate) {
    Player player(which, sampleRate);
    std::vector<double> costs;
    for (auto _ : state) {
        const double position =
            0.5 - 0.5 * std::cos(kTwoPi * double(costs.size()) * kSmallBlock / sampleRate);
        for (const auto& [parameter, low, high] : which.costliest)
            player.rig().set(parameter, std::lerp(low, high, position));
        const double start = threadSeconds();
        player.play(kSmallBlock);
        costs.push_back(threadSeconds() - start);
    }
    std::ranges::sort(costs);
    state.counters["p999_of_block"] = costs[costs.size() * 999 / 1000] / (kSmallBlock / sampleRate);
}

/// From the host's request to the first whole picture, at scale 2, in a freshly loaded bundle. The first in a
/// process also pays for starting Qt and loading the fonts.
void openWindow(benchmark::State& state, const Case& which) {
    for (auto _ : state) {
        PlugInRig rig(which.bundle);
        WindowRig window(rig, 2);
        benchmark::DoNotOptimize(window.snapshot());
    }
}

const bool kRegistered = [] {
    for (const Case& which : kCases) {
        const auto add = [&](const std::string& what, auto function, auto... arguments) {
            return benchmark::RegisterBenchmark((which.title + "/" + what).c_str(), function, which,
                                                arguments...);
        };
        for (const double rate : kSampleRates) {
            const std::string named = "/rate:" + std::to_string(static_cast<int>(rate));
            add("blocks64" + named, steady, rate, kSmallBlock, false);
            add("automated" + named, automated, rate);
        }
        add("blocks1024", steady, kSampleRate, host::kMaxBlockFrames, false);
        add("silence", steady, kSampleRate, host::kMaxBlockFrames, true);
        add("open", openWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
    }
    return true;
}();

} // namespace
} // namespace qlm::test
