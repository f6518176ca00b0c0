/*
 * Exercises a plug-in instance through the host's own interface: the arithmetic mode inside a
 * block, the choice of a channel layout, saving and restoring state, and use from several threads
 * at once. PlugInRig loads the probe product, sets its parameters and renders sound through it.
 * Since the probe's output follows its Gain, a rendered sample tells which value the audio side
 * has reached.
 */
#include "host/Instance.h"

#include "externals/AAX/QLMAAX_CustomData.h"
#include "host/Error.h"
#include "host/State.h"
#include "host/TimerThread.h"
#include "platform/system/Log.h"
#include "tests/support/host/PlugInRig.h"
#include "tests/support/host/ProbeProduct.h"

#include <gtest/gtest.h>

namespace qlm::test {
namespace {

TEST(Instance, DenormalsAreFlushedInsideABlockOnly) {
    PlugInRig rig(probe::product());
    // Gives the gain time to settle at 0.1 before the sample that matters.
    rig.set("Gain", 0.1).renderSilence(4800);
    // 2e-38 is still a normal float, but a tenth of it is below the smallest normal one, about
    // 1.18e-38. Inside the block that product becomes zero; outside it must survive, which shows
    // that the mode was put back. Being volatile keeps the multiplication from being done at
    // compile time.
    volatile float tiny = 2e-38F;
    EXPECT_EQ(rig.render({{tiny}})[0][0], 0);
    EXPECT_GT(tiny * 0.1F, 0);
}

TEST(Layout, ASourceKeepsItsChannelsWhereItCanAndMonoFeedsBothWhereItMust) {
    using host::Layout;
    const auto offering = [](std::vector<QLMStemPair> pairs, uint32_t source,
                             std::optional<uint32_t> outputs = {}) {
        QLMProductDescription product = probe::product();
        product.stemPairs = std::move(pairs);
        return host::chooseLayout(describe(product), source, outputs);
    };
    const QLMStemPair mono{kMonoStem, kMonoStem}, widening{kMonoStem, kStereoStem},
        stereo{kStereoStem, kStereoStem};
    EXPECT_EQ(offering({mono, widening, stereo}, 1), (Layout{1, 1}));
    EXPECT_EQ(offering({mono, widening, stereo}, 1, 2), (Layout{1, 2}));
    EXPECT_EQ(offering({widening, stereo}, 1), (Layout{1, 2}));
    // With no mono input on offer, the mono source has to fill both channels of a stereo one.
    EXPECT_EQ(offering({stereo}, 1), (Layout{2, 2}));
    EXPECT_EQ(offering({mono, stereo}, 1, 2), (Layout{2, 2}));
    // A stereo source is not mixed down to mono. The expectation covers both the choice of the
    // layout and the loading with it.
    EXPECT_THROW(PlugInRig(probe::product(), {.layout = offering({mono, stereo}, 2, 1)}), host::Error);
}

TEST(State, EveryTruncationEveryFlippedByteAndAnotherProductAreRefused) {
    PlugInRig rig(probe::product());
    const std::string state = host::saveState(rig.set("Gain", 3).instance());
    // Gain now differs from the saved 3, so a refused state that was applied even in part would
    // show in the check after the loop.
    rig.set("Gain", -1);
    for (size_t i = 0; i < state.size(); ++i) {
        std::string flipped = state;
        flipped[i] ^= 1;
        EXPECT_THROW(host::restoreState(rig.instance(), flipped), host::Error) << i;
        // The prefixes run from the empty string to the state without its last byte.
        EXPECT_THROW(host::restoreState(rig.instance(), state.substr(0, i)), host::Error) << i;
    }
    EXPECT_EQ(rig.get("Gain"), -1);
    host::restoreState(rig.instance(), state);
    EXPECT_EQ(rig.get("Gain"), 3);

    QLMProductDescription another = probe::product();
    another.productID = AAX_FourCharCode("ELSE");
    EXPECT_THROW(host::restoreState(PlugInRig(another).instance(), state), host::Error);
}

TEST(InstanceThreads, AudioTimersResetsStateAndMetersRunSideBySide) {
    const sys::LogCapture quiet([](std::string_view) {});
    PlugInRig rig(probe::product());
    host::Instance& instance = rig.instance();
    rig.set("Sync", 1);
    // The step is copied into its thread and is mutable there, so a counter in its capture lives
    // on from one round to the next. The destructor of the returned thread requests a stop and
    // joins.
    const auto repeat = [](auto step) {
        return std::jthread([step](const std::stop_token& stop) mutable {
            while (!stop.stop_requested()) {
                step();
                std::this_thread::yield();
            }
        });
    };

    {
        const host::TimerThread timers(instance);
        const auto resets = repeat([&] { instance.reset(); });
        const auto automation = repeat([&, step = 0]() mutable {
            ++step;
            // Gain runs through 0 to 3, and bypassing passes the input of 1 unchanged, so every
            // output sample must lie between 0 and 3.
            rig.set("Gain", step % 4).setBypassed(step % 7 == 0);
        });
        const auto project = repeat([&] { host::restoreState(instance, host::saveState(instance)); });
        const auto window = repeat([&, length = size_t{0}]() mutable {
            std::string settings(++length % 100, 'x');
            SQLMAAX_ABData data{1, &settings};
            instance.effect().SetCustomData(kABDataID, sizeof data, &data);
            instance.effect().GetCustomData(kABDataID, sizeof data, &data, nullptr);
            rig.resetMeters();
            const QLMMeteringResult meters = rig.meters();
            const auto store = QLMMeterStore::retain(meters);
            EXPECT_LE(store ? meters.value(probe::kGain) : 0, 3);
        });

        const std::vector<float> ones(32, 1);
        std::vector<float> left(32), right(32);
        // Blocks that end in silence, as with a gain of 0, do not count. The loop thus goes on
        // until 5000 blocks were audible and cannot pass on silence alone.
        for (int heard = 0; heard < 5000; heard += left.back() != 0 ? 1 : 0) {
            instance.process(std::array{ones.data(), ones.data()}, std::array{left.data(), right.data()}, 32);
            ASSERT_TRUE(left.back() >= 0 && left.back() <= 3 && left == right);
        }
    }

    // The threads have been joined at the end of the block above. Which of them wrote Gain last is
    // open, so the value is read instead of assumed, and 4800 frames let the output settle on it
    // exactly.
    const float gain = rig.setBypassed(false).get("Gain");
    EXPECT_EQ(rig.render({std::vector(4800, 1.0F)})[0].back(), gain)
        << "the port ends on the parameter's last value";
}

} // namespace
} // namespace qlm::test
