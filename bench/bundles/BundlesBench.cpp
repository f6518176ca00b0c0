// Each bundle as a host runs it: stereo, with its stages switched on; at 48 kHz unless a case names a rate.

#include "platform/system/BackgroundQueue.h"
#include "tests/support/Signals.h"
#include "tests/support/window/WindowRig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <optional>

namespace qlm::test {
namespace {

constexpr double kSampleRate = 48000;
constexpr std::array kSampleRates{44100.0, 48000.0, 96000.0, 192000.0};
constexpr uint32_t kSmallBlock = 64;
/// Behind each 99.9th percentile, whatever the machine.
constexpr int64_t kAutomatedBlocks = 30000;
/// Behind each 99th percentile of a first block.
constexpr int64_t kTrials = 500;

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

/// Of this thread alone, so that a block is not charged for the time that another process had the core.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The noise that a block plays and room for what it makes, the harness's own. Both are written when made, so
/// that no timed block pays for touching them first.
class Blocks {
public:
    void play(host::Instance& instance, uint32_t frames) {
        instance.process(std::array<const float*, 2>{mIn[0].data(), mIn[1].data()},
                         std::array{mOut[0].data(), mOut[1].data()}, frames);
    }
    /// The processor time of that one block.
    double timed(host::Instance& instance, uint32_t frames) {
        const double start = threadSeconds();
        play(instance, frames);
        return threadSeconds() - start;
    }
    void mute() {
        for (auto& channel : mIn)
            std::ranges::fill(channel, 0.0F);
    }

private:
    Channels mIn{noise(host::kMaxBlockFrames, 0.25, 1), noise(host::kMaxBlockFrames, 0.25, 2)};
    Channels mOut = mIn;
};

void applySettings(PlugInRig& rig, const Case& which) {
    for (const auto& [name, value] : which.settings)
        rig.set(name, value);
}

/// An instance with the case's settings that has played a second of sound.
class Player {
public:
    Player(const Case& which, double sampleRate) : mRig(which.bundle, {.sampleRate = sampleRate}) {
        applySettings(mRig, which);
        mRig.render({noise(static_cast<size_t>(sampleRate), 0.25)});
    }

    void play(uint32_t frames) { mBlocks.play(mRig.instance(), frames); }
    double timed(uint32_t frames) { return mBlocks.timed(mRig.instance(), frames); }
    void mute() { mBlocks.mute(); }
    PlugInRig& rig() { return mRig; }

private:
    PlugInRig mRig;
    Blocks mBlocks;
};

/// The cost at that place among the sorted costs, as a share of a small block.
double shareOfBlock(std::vector<double> costs, size_t perMille, double sampleRate) {
    std::ranges::sort(costs);
    return costs[costs.size() * perMille / 1000] / (kSmallBlock / sampleRate);
}

/// Each iteration takes `count` costs of a small block, and the counter is the mean over the iterations of
/// each one's percentile: a percentile stands on the same number of blocks on any machine, and the name stays
/// that of the case, as a fixed count of iterations would add to it.
void percentileOfBlock(benchmark::State& state, const char* counter, int64_t count, size_t perMille,
                       double sampleRate, auto cost) {
    std::vector<double> costs(static_cast<size_t>(count));
    double sum = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < costs.size(); ++i)
            costs[i] = cost();
        sum += shareOfBlock(costs, perMille, sampleRate);
    }
    state.counters[counter] = {sum, benchmark::Counter::kAvgIterations};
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
    int64_t blocks = 0;
    percentileOfBlock(state, "p999_of_block", kAutomatedBlocks, 999, sampleRate, [&] {
        const double position = 0.5 - 0.5 * std::cos(kTwoPi * double(blocks++) * kSmallBlock / sampleRate);
        for (const auto& [parameter, low, high] : which.costliest)
            player.rig().set(parameter, std::lerp(low, high, position));
        return player.timed(kSmallBlock);
    });
}

/// One instance after another, each made as a host makes one, from the case's bundle loaded once.
///
/// A trial times one 64-frame block on the thread's own processor time. The figure includes all that the host
/// and the plug-in do in that block: taking in the settings or the bypass, whatever the block designs or sets
/// up, and its first touch of the instance's own memory (fewer pages than in a new process, as the allocator
/// hands out again those of the trial before). It leaves out the making of the instance and all that plays
/// before the block; the harness's buffers, written before any trial; and what a host pays once a process, on
/// loading the bundle (mapping its code, building its shared tables), which a trial before the timed ones
/// pays. The background queue is idle when the block starts.
class Trials {
public:
    Trials(const Case& which, double sampleRate)
        : mCase(which), mSampleRate(sampleRate), mBundle(host::Bundle::locate(which.bundle, bundleFolder())) {
    }

    /// A new instance with the case's settings, which has processed nothing yet.
    PlugInRig& fresh() {
        applySettings(mRig.emplace(mBundle.plugIn(), RigOptions{.sampleRate = mSampleRate}), mCase);
        return *mRig;
    }
    double timed() {
        sys::waitForBackgroundTasks();
        return mBlocks.timed(mRig->instance(), kSmallBlock);
    }
    void finish() {
        sys::waitForBackgroundTasks();
        mRig.reset();
    }

    /// The trial once untimed, then `kTrials` times an iteration. The benchmark's own time is that of whole
    /// trials, which is long enough that one iteration is mostly all there is.
    void run(benchmark::State& state, auto trial) {
        trial();
        static_cast<void>(timed());
        finish();
        percentileOfBlock(state, "p99_of_block", kTrials, 990, mSampleRate, [&] {
            trial();
            const double cost = timed();
            finish();
            return cost;
        });
    }

private:
    const Case& mCase;
    double mSampleRate;
    host::Bundle mBundle;
    Blocks mBlocks;
    std::optional<PlugInRig> mRig;
};

/// A fresh instance's first block.
void first(benchmark::State& state, const Case& which, double sampleRate) {
    Trials trials(which, sampleRate);
    trials.run(state, [&] { static_cast<void>(trials.fresh()); });
}

/// The first block after the host's bypass goes off, which resets the processing. While bypassed, each costly
/// parameter went to the end of its sweep farther from where it was, so every curve that follows them is to
/// change.
void unbypass(benchmark::State& state, const Case& which, double sampleRate) {
    Trials trials(which, sampleRate);
    const Channels sound{noise(static_cast<size_t>(sampleRate / 4), 0.25)};
    const Channels bypassed{noise(static_cast<size_t>(sampleRate / 50), 0.25, 2)};
    trials.run(state, [&] {
        PlugInRig& rig = trials.fresh();
        rig.render(sound);
        rig.setBypassed(true).render(bypassed);
        for (const auto& [parameter, low, high] : which.costliest) {
            const double now = rig.get(parameter);
            rig.set(parameter, std::abs(high - now) >= std::abs(low - now) ? high : low);
        }
        rig.render(bypassed);
        rig.setBypassed(false);
    });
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
            add("first" + named, first, rate);
            add("unbypass" + named, unbypass, rate);
        }
        add("blocks1024", steady, kSampleRate, host::kMaxBlockFrames, false);
        add("silence", steady, kSampleRate, host::kMaxBlockFrames, true);
        add("open", openWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
    }
    return true;
}();

} // namespace
} // namespace qlm::test
