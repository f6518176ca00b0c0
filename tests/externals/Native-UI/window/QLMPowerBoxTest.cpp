/*
 * Builds the power box from a small configuration, with and without an advanced clump, and
 * compares the frames of its parts at two heights. The y axis points upwards, so the logo button
 * and the gear lie below the power switch, and the stamp and the sketch are measured from the top.
 */
#include "externals/Native-UI/window/QLMPowerBox.h"

#include <gtest/gtest.h>

#include "tests/externals/Native-UI/window/SmallConfig.h"

namespace qlm::test {
namespace {

using namespace config;

enum Pid { kPower, kTrim, kDetail };

constexpr std::array kTable{rows::toggle("Power", rows::kOn), rows::decibels("Trim", -12, 12),
                            rows::toggle("Detail", rows::kOff)};
constexpr ui::Rect kTrimFrame{4, 200, 54, 40};

// The "Advanced" clump is what makes the box offer a gear; its parameter gets no cell here.
QLMConfig powerBoxConfig(bool hasAdvanced) {
    Array clumps{clump("Power", "PowerBox",
                       {parameter(kTable, kPower, {{"scope", "global"}, {"controlType", "Boolean"}}),
                        parameter(kTable, kTrim)})};
    if (hasAdvanced)
        clumps.emplace_back(clump("Extras", "Advanced", {parameter(kTable, kDetail)}));
    return {Dictionary{{"clumps", std::move(clumps)}}, kTable};
}

TEST(PowerBox, StacksThePowerSwitchAndTheButtonsAtTheBottomAndTheLogoAtTheTop) {
    const QLMWindowLayout layout{.cells = {{kTrim, kTrimFrame}}};
    // The buttons stack from y = 8 in steps of 34, so the switch sits at 42, or at 76 above a
    // gear. At a height of 80 the switch's 62 leave 18, which makes 9 for each button. The sketch
    // starts 124 below the top: 324 for 448, and -44 for 80.
    const struct {
        bool hasAdvanced;
        double height;
        ui::Rect power;
        std::optional<ui::Rect> gear;
        ui::Rect logo;
        ui::Rect stamp;
        ui::Rect sketch;
    } cases[] = {
        {true,
         448,
         {4, 76, 54, 62},
         ui::Rect{4, 42, 54, 34},
         {4, 8, 54, 34},
         {7, 394, 50, 50},
         {0, 324, 62, 62}},
        {false, 448, {4, 42, 54, 62}, std::nullopt, {4, 8, 54, 34}, {7, 394, 50, 50}, {0, 324, 62, 62}},
        // Lower than the power switch and the buttons: the buttons share what the switch leaves.
        {true, 80, {4, 26, 54, 62}, ui::Rect{4, 17, 54, 9}, {4, 8, 54, 9}, {7, 26, 50, 50}, {0, -44, 62, 62}},
    };
    for (const auto& [hasAdvanced, height, power, gear, logo, stamp, sketch] : cases) {
        const QLMConfig config = powerBoxConfig(hasAdvanced);
        QLMPowerBox box({0, 0, 62, height}, config, layout);
        const auto& cells = box.parameterControls();
        ASSERT_EQ(cells.size(), 2U);
        EXPECT_EQ(cells[0]->frame(), power) << height;
        EXPECT_EQ(cells[1]->frame(), kTrimFrame) << "not of global scope";
        // Compared as optionals, so a gear that should not exist fails as clearly as a misplaced
        // one.
        EXPECT_EQ(box.gear() ? std::optional(box.gear()->frame()) : std::nullopt, gear) << height;
        EXPECT_EQ(box.logo().frame(), logo) << height;
        EXPECT_EQ(box.logoStamp().frame(), stamp) << height;
        EXPECT_EQ(box.rSketch(), sketch) << height;
    }
}

} // namespace
} // namespace qlm::test
