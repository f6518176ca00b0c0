/*
 * Checks that bundles can live side by side in one process and that one instance withstands calls
 * from several threads. The first test opens two copies of every product, looks for state that
 * leaks between them, then expects every library to be unloaded. The second runs audio, automation
 * and timers against one instance while the main thread opens windows and resets it. There the
 * audio thread's block counter paces the others.
 */
#include "tests/bundles/EveryBundle.h"

#include "host/State.h"
#include "host/TimerThread.h"
#include "tests/support/Signals.h"

#include <list>
#include <thread>

#include <dlfcn.h>

namespace qlm::test {
namespace {

bool isLoaded(const Product& product) {
    const auto binary = host::Bundle::binaryOf(host::Bundle::locate(product.name, bundleFolder()));
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it.
    void* handle = dlopen(binary.c_str(), RTLD_NOW | RTLD_NOLOAD);
    // The handle counts as a reference; if it were kept, the check itself would hold the library
    // in memory.
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

bool isDark(WindowRig& window) {
    return window.colorAt({70, 10}).red < 0.5;
}

TEST(AllBundles, ShareAProcessAndNothingElse) {
    const TestClock clock;
    // The second pass loads everything again after the first has seen it unloaded.
    for (int load = 0; load < 2; ++load) {
        {
            // A list never moves its elements, so the references to earlier rigs stay valid as it
            // grows. The windows are declared last and so destroyed first, while their rigs still
            // exist.
            std::list<PlugInRig> rigs;
            std::list<WindowRig> windows;
            for (const Product& product : products()) {
                for (int copy = 0; copy < 2; ++copy) {
                    PlugInRig& rig = rigs.emplace_back(product.name);
                    WindowRig& window = windows.emplace_back(rig);
                    window.play({noise(2400, 0.25)});
                    SCOPED_TRACE(product.name);
                    EXPECT_EQ(isDark(window), copy > 0) << "a theme is one bundle's, and goes with it";
                    EXPECT_EQ(rig.get("Master On/Off"), 1) << "a parameter is one instance's";
                    // Only the first copy gets the shortcuts. The second must then be dark with
                    // its own power still on, and the next product's first copy must be light
                    // again.
                    if (copy == 0) {
                        window.shortcut('t');
                        window.shortcut('o');
                    }
                }
            }
            windows.front().advance(1.5);
            for (WindowRig& window : windows)
                EXPECT_TRUE(window.ui().sketch());
        }
        for (const Product& product : products())
            EXPECT_FALSE(isLoaded(product)) << product.name;
        // A call still pending here would outlive the bundles that were just unloaded.
        EXPECT_FALSE(sys::runloop::timeToNextCall());
    }
}

TEST_P(EveryBundleThreads, SurvivesAHostThatDoesEverythingAtOnce) {
    const TestClock clock;
    PlugInRig rig(name());
    host::Instance& instance = rig.instance();
    const std::string saved = host::saveState(instance);
    std::atomic<int> blocks{0};
    // The target is set once on entry: from block 10, a count of 3 returns at block 13. The token
    // lets a waiting thread leave early; without one, only the audio thread's progress ends the
    // wait.
    const auto awaitBlocks = [&](int count, const std::stop_token& stop = {}) {
        for (const int target = blocks + count; blocks < target && !stop.stop_requested();)
            std::this_thread::yield();
    };

    const host::TimerThread timers(instance);
    const std::jthread audio([&](const std::stop_token& stop) {
        const auto in = noise(256, 0.5);
        Channels out{in, in};
        for (; !stop.stop_requested(); ++blocks) {
            instance.process(std::array{in.data(), in.data()}, std::array{out[0].data(), out[1].data()}, 256);
            EXPECT_LT(peak(out[0]) + peak(out[1]), HUGE_VAL);
        }
    });
    // Declared after the audio thread, so it is stopped and joined before it, and all the threads
    // end before the rig goes.
    const std::jthread automation([&](const std::stop_token& stop) {
        for (Automator automator(2); !stop.stop_requested(); awaitBlocks(1, stop)) {
            automator.moveOne(instance);
            // About one move in fifty is followed by a restore, either of the state from the start
            // or of one saved at that moment.
            if (automator.below(50) == 0)
                host::restoreState(instance, automator.below(2) ? saved : host::saveState(instance));
        }
    });

    for (int round = 0; round < 3; ++round) {
        WindowRig window(rig);
        window.advance(1);
        for (int frame = 0; frame < 12; ++frame) {
            awaitBlocks(3);
            instance.tickTimers();
            // Resets fall on frames 2, 6 and 10, and the clicks below on the frames right after
            // them.
            if (frame % 4 == 2)
                instance.reset(); // The window's next frame finds the meters of a DSP that has gone.
            if (frame % 4 == 3)
                window.clickOn(window.ui().presetBar().ab().b());
            window.advance(0.02);
        }
    }
    // The threads are still running here, so the values are read while automation goes on.
    expectLegalValues(rig, GetParam().table);
}

} // namespace
} // namespace qlm::test
