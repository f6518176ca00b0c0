/*
 * Checks how text sets parameters, either at once through a NAME=VALUE setting or over time
 * through lines of seconds, name and value. Valid text is judged by the parameter's value
 * afterwards, and bad text by a part of the error message. Automation reads its whole text on
 * construction, so mistakes surface there, and applyUpTo then carries out the changes due by a
 * given frame.
 */
#include "host/Settings.h"

#include "host/Automation.h"
#include "host/Error.h"
#include "tests/support/host/PlugInRig.h"
#include "tests/support/host/ProbeProduct.h"

#include <gmock/gmock.h>

namespace qlm::test {
namespace {

auto failsWith(const std::string& text) {
    return testing::ThrowsMessage<host::Error>(testing::HasSubstr(text));
}

TEST(Settings, AValueIsALabelOrElseANumber) {
    // A label is tried before a number: Mode has the labels "1", "1/2 D" and "Air" for 0, 1 and 2,
    // so Mode=1 selects 0, while 2 is no label and is taken as the number. Case and surrounding
    // spaces do not matter.
    const std::tuple<const char*, const char*, float> cases[]{
        {"Gain=+2.5", "Gain", 2.5},
        {" gain = -4 ", "Gain", -4},
        {"Mode=air", "Mode", 2},
        {"Mode=2", "Mode", 2},
        {"Mode=1", "Mode", 0},
        {"Sync=SYNC", "Sync", 1},
        {"Master Bypass=1", "MasterBypassID", 1},
    };
    for (const auto& [setting, name, value] : cases) {
        PlugInRig rig(probe::product());
        host::applySetting(rig.instance().effect(), setting);
        EXPECT_EQ(rig.get(name), value) << setting;
    }
}

TEST(Settings, AMistakeIsAnsweredWithWhatWouldBeValid) {
    // The expected parts are the valid names, range or labels. A decimal comma is refused rather
    // than read as 1.
    const std::pair<const char*, const char*> cases[]{
        {"Gain", "NAME=VALUE"},           {"Gian=1", "Master On/Off, Gain, Latency"},
        {"Gain=4.01", "-4.0 x to 4.0 x"}, {"Gain=nan", "-4.0 x to 4.0 x"},
        {"Gain=inf", "-4.0 x"},           {"Gain=", "-4.0 x"},
        {"Gain=1,5", "-4.0 x"},           {"Mode=Bass", R"(0 "1", 1 "1/2 D", 2 "Air")"},
    };
    PlugInRig rig(probe::product());
    for (const auto& bad : cases)
        EXPECT_THAT([&] { host::applySetting(rig.instance().effect(), bad.first); }, failsWith(bad.second))
            << bad.first;
}

TEST(Automation, EachChangeWaitsForItsFrameWhateverTheOrderOfTheLines) {
    PlugInRig rig(probe::product());
    // 0.07 times 48000 comes out a little above 3360 in binary.
    host::Automation automation("0.07,Gain,3\r\n\n0.07, Gain, 4\n0,Gain,2\n1e300,Gain,0", "curve",
                                rig.instance());
    // Frame 3360 must already have the change, so the time may not simply be rounded up to 3361.
    // Of two lines for the same time the later one wins, giving 4. The time 1e300 exceeds any
    // frame number and must not wrap round to an early one.
    for (const auto& [frame, gain] : {std::pair(0, 2), {3359, 2}, {3360, 4}, {1 << 30, 4}}) {
        automation.applyUpTo(frame);
        EXPECT_EQ(rig.get("Gain"), gain) << frame;
    }
}

TEST(Automation, ASpreadsheetsByteOrderMarkIsNoPartOfTheFirstTime) {
    PlugInRig rig(probe::product());
    // Left in place, the mark would stand before the 0 and keep it from being read as a number.
    host::Automation("\uFEFF0,Gain,3\r\n", "curve", rig.instance()).applyUpTo(0);
    EXPECT_EQ(rig.get("Gain"), 3);
}

TEST(Automation, ABadLineIsNamed) {
    PlugInRig rig(probe::product());
    // The good first line makes sure that the message counts lines instead of naming the first.
    for (const std::string line :
         {"1,Gain", "1,Gain,1,2", "-1,Gain,1", "soon,Gain,1", "1,Gian,1", "1,Gain,5", "1,Preset,1"})
        EXPECT_THAT([&] { host::Automation("0,Gain,1\n" + line, "curve", rig.instance()); },
                    failsWith("curve, line 2: "))
            << line;
}

} // namespace
} // namespace qlm::test
