/*
 * Opens a product window built from a ten-row parameter table and checks what reaches its cells,
 * clumps, preset bar and sketch. smallConfig turns the table into a property list, QLMConfig reads
 * it, and QLMGenericUI builds the window from that and a layout. The fixture gives the window a
 * host that sends reported values straight back, so a value changed in the window takes the same
 * way in as one changed by the host. The last test builds windows of several sizes without showing
 * them and compares the areas they are divided into.
 */
#include "externals/Native-UI/window/QLMGenericUI.h"

#include <gtest/gtest.h>

#include "tests/externals/Native-UI/window/SmallConfig.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {
namespace {

using namespace config;

// Indexes into kTable, so both must keep the same order: the rules, the layout and the tests
// address parameters by these numbers.
enum Pid { kPower, kAlpha, kBeta, kGamma, kLights, kShade, kCover, kLock, kHide, kSolo };

constexpr std::array kTable{
    rows::toggle("Power", rows::kOn),
    rows::percent("Alpha", 0, 100, 50),
    rows::percent("Beta", 0, 100, 50),
    rows::percent("Gamma", 0, 100, 50),
    rows::choice("Lights", {"Zero", "One", "Two"}, 1),
    rows::choice("Shade", {"Zero", "One", "Two"}, 0),
    rows::choice("Cover", {"Zero", "One", "Two"}, 0),
    rows::choice("Lock", {"Zero", "One", "Two"}, 0),
    rows::choice("Hide", {"Zero", "One", "Two"}, 0),
    rows::toggle("Solo", rows::kOn),
};
constexpr ui::Rect kFrame{0, 0, 618, 448};

/// Every kind of rule, each on a parameter of its own. "Left" and "Right" are the clumps.
sys::PropertyList smallConfig() {
    // The rule's name becomes a key beside controlType, so a parameter made here carries one rule
    // and a failing step points to one kind.
    const auto choice = [](int pid, const char* rule, sys::PropertyList entries) {
        return parameter(kTable, pid, {{"controlType", "Cycle"}, {rule, std::move(entries)}});
    };
    // The first three entries reappear joined as QLMTest_1_abc_ParameterSketch, the name under
    // which the fixture offers its sketch class. A change to one of them has to be made there too.
    const Dictionary metadata{{"classPrefix", "QLMTest"},
                              {"versionInteger", 1},
                              {"sha", "abc"},
                              {"hasParameterSketch", true},
                              {"hasNumericMeter", true},
                              {"tabOrder", Array{"Alpha", "Beta", "Gamma"}}};
    // Rules come in two shapes. Under "highlights" and "dims" a dictionary is keyed by the value
    // as text; under "disables" and "hides" an array is indexed by the value. Lock thus has
    // entries for 0 and 1 and none for 2, and Hide has an empty entry for 0.
    return Dictionary{
        {"metadata", metadata},
        {"clumps",
         Array{
             clump("Power", "PowerBox",
                   {parameter(kTable, kPower, {{"scope", "global"}, {"controlType", "Boolean"}})}),
             clump("Left", "Normal",
                   {parameter(kTable, kAlpha), parameter(kTable, kBeta),
                    choice(kLights, "highlights", Dictionary{{"1", Array{"Alpha"}}}),
                    choice(kShade, "dims", Dictionary{{"1", Array{"Beta", "Right"}}}),
                    choice(kCover, "dims", Dictionary{{"1", Array{"Right", "Beta"}}}),
                    choice(kLock, "disables", Array{Array{"Beta"}, Array{"Alpha", "Beta"}}),
                    choice(kHide, "hides", Array{Array{}, Array{"Gamma"}})}),
             clump("Right", "Normal",
                   {parameter(kTable, kGamma),
                    parameter(kTable, kSolo, {{"scope", "clump"}, {"controlType", "Boolean"}})}),
         }},
    };
}

// The two clumps are 278 wide and together fill the 556 points left of the power box. Alpha and
// Gamma can have the same frame because they belong to different clumps.
QLMWindowLayout smallLayout() {
    return {.clumps = {{1, {.frame = {0, 0, 278, 418}}}, {2, {.frame = {278, 0, 278, 418}}}},
            .cells = {{kAlpha, {0, 218, 92, 200}}, {kBeta, {92, 218, 92, 200}}, {kGamma, {0, 218, 92, 200}}}};
}

struct PlainSketch : QLMParameterSketch {
    PlainSketch(const ui::Rect& frame, const QLMConfig& config, double /*sampleRate*/, uint32_t /*maxFrames*/)
        : QLMParameterSketch(frame, config) {}
};

/// Stands for the host: it reports back every value that the window sends, as a host does.
struct EchoingHost final : QLMGenericUIDelegate {
    // Runs while the window is still reporting the change, so updateParameterKeyed is entered from
    // within that report. It must not report back to the delegate in turn, or the two would call
    // each other without end.
    void updatedParameterKeyed(QLMGenericUI& ui, int64_t pid, float value) override {
        ui.updateParameterKeyed(pid, value);
    }
    void beganInteractionWithParameterKeyed(QLMGenericUI&, int64_t, const ui::MouseEvent*) override {}
    void endedInteractionWithParameterKeyed(QLMGenericUI&, int64_t) override {}
    void discretelyInteractedWithParameterKeyed(QLMGenericUI&, int64_t) override {}
    void didUpdateInterfacePreference(QLMGenericUI&, std::string_view, int) override {}
    void didUpdateCurrentPresetToValueNamed(QLMGenericUI&, const std::string*, int64_t) override {}
    void interfaceWantsToResetMetering(QLMGenericUI&) override {}
    // Keeps the slot and drops the saved state: the length of the list then counts the switches,
    // and its order shows which side was left.
    void wantsToSaveAlternateState(QLMGenericUI&, int32_t state, const std::string&) override {
        savedSlots.push_back(state);
    }
    Format wantsSampleRate(QLMGenericUI&) override { return {}; }

    std::vector<int32_t> savedSlots;
};

/// The window of a product with a few parameters, open, with every value reported by the host.
class SmallWindow : public testing::Test {
protected:
    // Values are reported before the window is shown, so that the rules have been applied to a
    // full set of values when a test starts.
    SmallWindow() {
        ui.setDelegate(&host);
        for (int pid = 0; pid < std::ssize(kTable); ++pid)
            ui.updateParameterKeyed(pid, kTable[pid].defaultValue);
        window.show(ui);
    }

    [[nodiscard]] QLMParameterControl& cell(std::string_view name) const {
        // The name has to be that of a cell in smallConfig, since the result is dereferenced
        // without a test.
        return *ui.parameterControlWithCodename(name);
    }
    void clickOn(const ui::View& view) { window.click(view.convertToWindow(view.bounds().center())); }

    /// What the rules have done to the cells and the clumps, in words.
    [[nodiscard]] std::string ruled() const {
        // The order is fixed, as the expected strings depend on it: cell by cell in the order
        // dimmed, disabled, hidden, and the clumps last. Cover at 1 gives "Beta dimmed, Gamma
        // dimmed, Right dimmed".
        std::string said;
        const auto say = [&](bool done, std::string_view name, const char* what) {
            if (done)
                said += (said.empty() ? "" : ", ") + std::string(name) + " " + what;
        };
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            say(cell(name).isDimmed(), name, "dimmed");
            say(cell(name).primaryControl().isDisabled(), name, "disabled");
            say(cell(name).isHidden(), name, "hidden");
        }
        for (const char* name : {"Left", "Right"})
            say(ui.clumpViewWithCodename(name)->dimmed(), name, "dimmed");
        return said;
    }

    // The window under test is declared last because it is built from the configuration and the
    // description and calls the host. Members are destroyed in reverse order, so it also goes
    // before them.
    TestWindow window{kFrame.size()};
    const QLMWindowDescription description{
        .layout = smallLayout(), .sketch = sketchClassNamed<PlainSketch>("QLMTest_1_abc_ParameterSketch")};
    QLMConfig config{smallConfig(), kTable};
    EchoingHost host;
    QLMGenericUI ui{kFrame, config, description, 2, 2};
};

// The steps run on one window, and a rule is brought back to a value without effect before the
// next one is tried, so that an expected string shows one rule's work. Dimming the clump Right
// dims its cell Gamma as well, which is why both are named for Cover and Solo.
TEST_F(SmallWindow, EveryKindOfRuleFollowsTheHostsValues) {
    const struct {
        Pid pid;
        float value;
        const char* expected;
    } steps[] = {
        {kLights, 0, "Alpha dimmed"}, // undimmed only at the value that highlights it
        {kLights, 2, "Alpha dimmed"},
        {kLights, 1, ""},
        {kShade, 1, "Beta dimmed"}, // after a cell's name, a clump's counts for nothing
        {kShade, 0, ""},
        {kCover, 1, "Beta dimmed, Gamma dimmed, Right dimmed"},
        {kCover, 0, ""},
        {kLock, 1, "Alpha disabled, Beta disabled"},
        {kLock, 2, ""},
        {kLock, 0, ""}, // Beta is under entry 0 too, but the last entry wins
        {kHide, 1, "Gamma hidden"},
        {kHide, 2, ""},
        {kHide, 1, "Gamma hidden"},
        {kHide, 0, ""},
        {kSolo, 0, "Gamma dimmed, Right dimmed"},
        {kSolo, 1, ""},
    };
    // Nothing is dimmed at the defaults because Lights starts at 1, the value that highlights
    // Alpha, and Solo starts switched on.
    EXPECT_EQ(ruled(), "") << "at rest";
    for (const auto& [pid, value, expected] : steps) {
        ui.updateParameterKeyed(pid, value);
        EXPECT_EQ(ruled(), expected) << kTable[pid].name << " at " << value;
    }
}

TEST_F(SmallWindow, AfterAnABPressKeysWaitForACell) {
    // Moves Alpha away from its initial 50, so that the change to B can be seen in the cell.
    ui.updateParameterKeyed(kAlpha, 20);
    QLMABControl& ab = ui.presetBar().ab();
    clickOn(ab.b());
    ASSERT_EQ(cell("Alpha").floatValue(), 50) << "B holds the initial values";

    // A click on B gives no cell the focus, so Return and Up find no taker. They must not work the
    // A/B control either, which would show as a second saved slot.
    window.type("5");
    EXPECT_FALSE(window.pressKey(ui::Key::kReturn));
    EXPECT_FALSE(window.pressKey(ui::Key::kUp));
    EXPECT_EQ(cell("Alpha").floatValue(), 50);
    EXPECT_EQ(host.savedSlots, std::vector{0}) << "one switch";
    EXPECT_EQ(ab.b().alpha(), 1);

    // Had the 5 been kept, the entry would read 530 and end at Beta's maximum of 100 instead of
    // 30.
    clickOn(cell("Beta").primaryControl());
    window.type("30");
    window.pressKey(ui::Key::kReturn);
    EXPECT_EQ(cell("Beta").floatValue(), 30) << "the 5 went with the click";
    EXPECT_EQ(cell("Alpha").floatValue(), 50);
    EXPECT_EQ(host.savedSlots, std::vector{0});

    clickOn(ab.a());
    // Goes to Alpha because it stands first in the configuration's tabOrder.
    window.pressKey(ui::Key::kTab);
    window.type("40");
    window.pressKey(ui::Key::kReturn);
    EXPECT_EQ(host.savedSlots, (std::vector{0, 1})) << "one switch back";
    EXPECT_EQ(cell("Alpha").floatValue(), 40) << "Tab leads to the first cell";
}

TEST_F(SmallWindow, TheSketchAndItsMeterComeUnderTheLogoASecondLater) {
    // The two steps add up to 0.9 and 1.1 seconds and so enclose the moment at which the sketch is
    // made.
    window.advance(0.9);
    EXPECT_EQ(ui.sketch(), nullptr);
    window.advance(0.2);
    ASSERT_NE(ui.sketch(), nullptr);
    EXPECT_EQ(ui.sketch()->frame(), (ui::Rect{0, 324, 62, 62}));
    ASSERT_NE(ui.sketch()->meter(), nullptr);
    EXPECT_EQ(ui.sketch()->meter()->frame(), (ui::Rect{0, 272, 62, 62}));
}

TEST(GenericUI, DividesItsFrameBetweenPowerBoxBodyAndPresetBar) {
    const QLMWindowDescription description{.layout = smallLayout()};
    QLMConfig config{smallConfig(), kTable};
    const struct {
        ui::Size size;
        QLMGenericLayout expected;
    } cases[] = {
        {{618, 448}, {{556, 0, 62, 448}, {0, 30, 556, 418}, {0, 448, 556, 0}, {0, 0, 556, 30}}},
        {{50, 448}, {{0, 0, 50, 448}, {0, 30, 0, 418}, {0, 448, 0, 0}, {0, 0, 0, 30}}},
        {{618, 20}, {{556, 0, 62, 20}, {0, 20, 556, 0}, {0, 20, 556, 0}, {0, 0, 556, 20}}},
    };
    for (const auto& [size, expected] : cases) {
        const QLMGenericUI ui(ui::Rect::at({}, size), config, description, 2, 2);
        const QLMGenericLayout& layout = ui.layout();
        EXPECT_EQ(layout.rSidebar, expected.rSidebar) << size;
        EXPECT_EQ(layout.rBody, expected.rBody) << size;
        EXPECT_EQ(layout.rNamebar, expected.rNamebar) << size;
        EXPECT_EQ(layout.rPresets, expected.rPresets) << size;
    }
}

} // namespace
} // namespace qlm::test
