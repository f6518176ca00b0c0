#include "tests/plugins/QLMUx40/MidSideRig.h"
#include "tests/support/window/WindowRig.h"

namespace qlm::test {
namespace {

TEST(MidSideWindow, OneSoloEndsTheOther) {
    MidSideRig rig;
    WindowRig window(rig);
    const auto solosAfterClicking = [&](const char* cell) {
        window.clickOn(cell);
        window.settle();
        EXPECT_EQ(window.shown("MidSolo"), rig.get("Mid Solo"));
        return std::pair<int, int>(rig.get("Mid Solo"), rig.get("Side Solo"));
    };
    EXPECT_EQ(solosAfterClicking("MidSolo"), std::pair(1, 0));
    EXPECT_EQ(solosAfterClicking("SideSolo"), std::pair(0, 1));
    EXPECT_EQ(solosAfterClicking("MidSolo"), std::pair(1, 0));

    rig.set("Side Solo", 1);
    window.settle();
    EXPECT_EQ(rig.get("Mid Solo"), 1) << "automation may have both";
    EXPECT_EQ(solosAfterClicking("MidSolo"), std::pair(0, 1));
}

TEST(MidSideWindow, Pictures) {
    MidSideRig rig({{"Mid Tilt Gain", 4}, {"Side Tilt Gain", -7}, {"Mono Below Freq", 120}, {"Mid Mute", 0}});
    WindowRig window(rig, 2);
    for (const std::string theme : {"first", "second"}) {
        window.settle();
        auto left = noise(kSecond / 2, 0.3, 1), right = noise(kSecond / 2, 0.1, 2);
        std::ranges::transform(left, right, right.begin(), std::plus());
        window.play({left, right});
        window.savePicture("Ostvale-main-" + theme);
        window.clickOn(*window.ui().powerBox().gear());
        window.settle();
        window.click(window.handleOf("MidTiltRangeLow"));
        window.settle();
        window.savePicture("Ostvale-advanced-" + theme);
        window.shortcut('p');
        window.settle();
        window.savePicture("Ostvale-presets-" + theme);
        window.shortcut('p');
        window.shortcut('t');
    }
}

} // namespace
} // namespace qlm::test
