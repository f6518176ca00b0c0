#include "tests/bundles/EveryBundle.h"

#include "platform/system/BackgroundQueue.h"
#include "tests/support/RealTimeGuard.h"
#include "tests/support/Signals.h"

namespace qlm::test {
namespace {

/// 46 dB over the input: room for boosts on top of one another, but not for a filter that is blowing up.
constexpr double kLoudestOutput = 100;

/// Noise at -6 dB, in blocks that `nextFrames` sizes, with a move or two before every `calm`th.
void runAutomated(host::Instance& instance, Automator& automator, int blocks, int calm,
                  const auto& nextFrames) {
    const Channels in{noise(host::kMaxBlockFrames, 0.5, 1), noise(host::kMaxBlockFrames, 0.5, 2)};
    Channels out = in;
    const std::array<const float*, 2> inputs{in[0].data(), in[1].data()};
    const std::array<float*, 2> outputs{out[0].data(), out[1].data()};
    const host::Layout layout = instance.layout();

    for (int block = 0; block < blocks; ++block) {
        for (uint32_t moves = block % calm == 0 ? automator.below(4) : 0; moves > 0; --moves)
            automator.moveOne(instance);
        instance.tickTimers();
        sys::waitForBackgroundTasks();

        const uint32_t frames = nextFrames();
        ASSERT_EQ(violationsIn([&] {
                      instance.process(std::span(inputs).first(layout.inputs),
                                       std::span(outputs).first(layout.outputs), frames);
                  }),
                  kNoViolations)
            << "block " << block;
        for (uint32_t ch = 0; ch < layout.outputs; ++ch)
            ASSERT_LT(peak(std::span(out[ch]).first(frames)), kLoudestOutput) << "block " << block;
    }
}

TEST_P(EveryBundle, StaysBoundedAndRealTimeSafeUnderAnyAutomation) {
    Automator automator(1);
    for (const host::Layout layout : layouts()) {
        for (const double sampleRate : {22050, 44100, 48000, 96000, 192000, 384000}) {
            SCOPED_TRACE(host::nameOf(layout) + " at " + std::to_string(sampleRate));
            PlugInRig rig(name(), {.sampleRate = sampleRate, .layout = layout});
            runAutomated(rig.instance(), automator, 100, 1, [] { return 1U; });
            // Long enough for fades and ramps to run their course one frame at a time.
            if (sampleRate <= 48000)
                runAutomated(rig.instance(), automator, 10000, 100, [] { return 1U; });
            runAutomated(rig.instance(), automator, 60, 1, [] { return host::kMaxBlockFrames; });
            runAutomated(rig.instance(), automator, 120, 1,
                         [&] { return 1 + automator.below(host::kMaxBlockFrames); });
        }
    }
}

/// A render waits for the background queue after each block, so the designs done there are heard at the same
/// frames however long they take: here a second render shares the queue with a task that keeps it busy.
TEST_P(EveryBundleThreads, ARenderUnderAutomationIsTheSameHoweverBusyTheQueueIs) {
    if (name() == "VuroControl" || name() == "NimbDither")
        GTEST_SKIP() << "its noise is seeded anew in every instance";
    constexpr uint32_t kBlock = 256;
    constexpr int kBlocks = 60;
    volatile double work = 0;
    sys::BackgroundTask hog([&] {
        for (int i = 0; i < 200000; ++i)
            work = work + 1e-9 * i;
    });

    std::array<Channels, 2> outs;
    for (const bool busy : {false, true}) {
        PlugInRig rig(name(), {.sampleRate = 96000, .blockFrames = kBlock});
        Automator automator(7);
        const Channels in{noise(kBlock, 0.5, 1), noise(kBlock, 0.5, 2)};
        for (int block = 0; block < kBlocks; ++block) {
            for (uint32_t moves = automator.below(3); moves > 0; --moves)
                automator.moveOne(rig.instance());
            if (busy)
                hog.enqueue();
            const Channels out = rig.render(in);
            for (size_t ch = 0; ch < out.size(); ++ch)
                outs[busy].push_back(out[ch]);
        }
    }
    sys::waitForBackgroundTasks();
    EXPECT_TRUE(outs[0] == outs[1]);
}

TEST_P(EveryBundle, SoundsNormalAfterSamplesThatAreNoSound) {
    constexpr size_t kSecond = 48000;
    for (const host::Layout layout : layouts()) {
        for (uint32_t setting = 0; setting < 4; ++setting) {
            const auto levelAfter = [&](std::initializer_list<float> intruders) {
                PlugInRig rig(name(), {.layout = layout});
                // Off their defaults, so that every recursive filter is running; and through the switches'
                // first few positions, with the power on.
                for (const QLMParameterSpec& row : GetParam().table) {
                    if (!row.discrete)
                        rig.set(row.name, row.valueAt(0.6F - 0.15F * float(setting)));
                    else if (setting > 0 && &row != &GetParam().table.front())
                        rig.set(row.name, row.minimum + setting % uint32_t(row.maximum - row.minimum + 1));
                }
                const auto music = [&](size_t frames) {
                    Channels channels{noise(frames, 0.25, 1), noise(frames, 0.25, 2)};
                    channels.resize(layout.inputs);
                    return channels;
                };
                // A huge but finite sample is sound, and rings in the lower cuts of the later settings.
                Channels spoilt = music(setting == 0 ? kSecond : 3 * kSecond);
                std::ranges::copy(intruders, spoilt.back().begin() + (setting == 0 ? 1000 : kSecond / 4));
                EXPECT_LT(peak(rig.render(spoilt).back()), HUGE_VAL);
                return rms(rig.render(music(kSecond)).back());
            };
            const double expected = levelAfter({});
            EXPECT_NEAR(levelAfter({NAN, INFINITY, -INFINITY, 3e38F, -1e20F, 1e9F}), expected,
                        0.01 * expected + 1e-9)
                << host::nameOf(layout) << ", setting " << setting;
        }
    }
}

TEST_P(EveryBundle, ItsBypassIsBitForBit) {
    Channels in{noise(2000, 1, 1), noise(2000, 1, 2)};
    in[0][7] = 1e30F;
    PlugInRig rig(name());
    EXPECT_EQ(rig.setBypassed(true).render(in), in);
    EXPECT_EQ(rig.latency(), 0U);
}

} // namespace
} // namespace qlm::test
