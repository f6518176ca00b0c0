// Each product's window under random input, with its own configuration and with damaged ones.

#include "externals/Native-UI/window/QLMGenericUI.h"
#include "plugins/QLMNDither/commons/QLMNDitherParameters.h"
#include "plugins/QLMNDither/src/ui/QLMNDitherWindow.h"
#include "plugins/QLMTembal/commons/QLMTembalParameters.h"
#include "plugins/QLMTembal/src/ui/QLMTembalWindow.h"
#include "plugins/QLMUx40/commons/QLMUx40Parameters.h"
#include "plugins/QLMUx40/src/ui/QLMUx40Window.h"
#include "plugins/QLMUx52/commons/QLMUx52Parameters.h"
#include "plugins/QLMUx52/src/ui/QLMUx52Window.h"
#include "plugins/QLMVuro/commons/QLMVuroParameters.h"
#include "plugins/QLMVuro/src/ui/QLMVuroWindow.h"
#include "tests/support/DamagedPropertyList.h"
#include "tests/support/host/PlugInRig.h"
#include "tests/support/ui/TestWindow.h"

#include <gmock/gmock.h>

#include <cmath>

namespace qlm::test {
namespace {

struct Product {
    std::string name;
    QLMParameterTable table;
    // Kept as a function and called by each run, so that listing the products below does not
    // itself ask for a window description.
    const QLMWindowDescription& (*window)();

    // GoogleTest forms the test's name from this output, so a product name may hold only letters,
    // digits and underscores. The same name also locates the product's bundle.
    friend std::ostream& operator<<(std::ostream& out, const Product& p) { return out << p.name; }
};

/// Checks what the window sends, and echoes it when asked to.
class CheckingHost final : public QLMGenericUIDelegate {
public:
    explicit CheckingHost(QLMParameterTable table) : mTable(table) {}

    // The map is emptied before the loop, so values that the window sends in answer to an update
    // wait for the next echo and do not change the map being walked.
    void echo(QLMGenericUI& ui) {
        for (const auto& [pid, value] : std::exchange(mUnechoed, {}))
            ui.updateParameterKeyed(pid, value);
    }

    int valuesReceived = 0;
    // The pids whose interaction has begun but not yet ended.
    std::set<int64_t> touched;

private:
    // The pid must have a row in the product's table; a failure is recorded and the run goes on.
    void check(int64_t pid) const { EXPECT_TRUE(findSpec(mTable, pid)) << "pid " << pid; }

    void updatedParameterKeyed(QLMGenericUI&, int64_t pid, float value) override {
        check(pid);
        EXPECT_TRUE(std::isfinite(value)) << "pid " << pid;
        mUnechoed[pid] = value;
        ++valuesReceived;
    }
    void beganInteractionWithParameterKeyed(QLMGenericUI&, int64_t pid,
                                            const ui::MouseEvent* event) override {
        check(pid);
        // A begin with Option held is not recorded, so no matching end is demanded for it. The end
        // handler accepts a pid that was never recorded.
        if (!event || !event->modifiers.option)
            touched.insert(pid);
    }
    void endedInteractionWithParameterKeyed(QLMGenericUI&, int64_t pid) override {
        check(pid);
        touched.erase(pid);
    }
    void discretelyInteractedWithParameterKeyed(QLMGenericUI&, int64_t pid) override { check(pid); }
    void didUpdateInterfacePreference(QLMGenericUI&, std::string_view, int) override {}
    void didUpdateCurrentPresetToValueNamed(QLMGenericUI&, const std::string*, int64_t) override {}
    void interfaceWantsToResetMetering(QLMGenericUI&) override {}
    void wantsToSaveAlternateState(QLMGenericUI&, int32_t, const std::string&) override {}
    Format wantsSampleRate(QLMGenericUI&) override { return {}; }

    QLMParameterTable mTable;
    // Holds the latest value for each pid, so several changes within one action are echoed as one.
    std::map<int64_t, float> mUnechoed;
};

class RoughHandling : public ::testing::TestWithParam<Product> {
protected:
    // Repeating a choice makes it likelier: three of the six modifier sets below are empty, so
    // half the draws have no modifier.
    template <typename T>
    T oneOf(std::initializer_list<T> choices) {
        return std::data(choices)[random() % choices.size()];
    }

    void actAtRandom(TestWindow& window) {
        // The remainder is below the window's whole width and height, so the point is inside it.
        // The window must measure at least 1 each way, or the remainder would divide by zero.
        const auto somewhere = [&] {
            return ui::Point{static_cast<double>(random() % static_cast<unsigned>(size.width)),
                             static_cast<double>(random() % static_cast<unsigned>(size.height))};
        };
        const auto modifiers = [&] {
            return oneOf<ui::Modifiers>({{}, {}, {}, ui::kShift, ui::kCommand, ui::kOption});
        };
        using enum ui::Key;
        // Half the draws are presses, a quarter are typing, and a right click and a command
        // shortcut take an eighth each.
        switch (random() % 8) {
        case 0:
            window.rightClick(somewhere());
            break;
        case 1:
            window.pressKey(oneOf({'a', 'p', 'c', 'v', 'z', 'y', 'r', 'o'}), ui::kCommand);
            break;
        case 2:
        case 3:
            // The long number exceeds the range of a float once its k multiplies it by a thousand,
            // which tests that no infinity reaches the host.
            window.type(oneOf({"", "", "", "-7", "2.5k", "999999999999999999999999999999999999999k", "jj"}));
            window.pressKey(oneOf({kReturn, kTab, kEscape, kUp, kDown, kLeft, kRight}), modifiers());
            break;
        default:
            window.press(somewhere(), modifiers());
            if (random() % 2 == 0)
                window.moveTo(somewhere(), modifiers());
            // Runs whether or not the pointer moved, so no press is left open for the next action.
            // The modifiers are drawn afresh and may differ from those of the press.
            window.release(modifiers());
        }
        window.advance(oneOf({0.0, 0.02, 0.02, 0.1}));
        // Deals with a menu the action may have opened, by choosing an entry at random or, if that
        // entry cannot be chosen, by pressing Escape.
        if (const auto titles = window.menuTitles(); !titles.empty())
            if (!window.chooseMenuItem(titles[random() % titles.size()]))
                window.pressKey(kEscape);
    }

    /// Returns the number of values that reached the host.
    int handleRoughly(const sys::PropertyList& dictionary, int actions) {
        const Product& product = GetParam();
        TestWindow window(size);
        QLMConfig config(dictionary, product.table);
        // Declared before the window's UI, which keeps a pointer to it, and so destroyed after it.
        CheckingHost host(product.table);
        QLMGenericUI ui(ui::Rect::at({}, size), config, product.window(), 2, 2);
        ui.setDelegate(&host);
        window.show(ui);
        window.advance(1.1);
        for (int action = 0; action < actions; ++action) {
            actAtRandom(window);
            host.echo(ui);
            // Emptying the set here means that an interaction left open is reported after the
            // action that caused it, and not again after each later one.
            EXPECT_THAT(std::exchange(host.touched, {}), ::testing::IsEmpty()) << "after action " << action;
        }
        static_cast<void>(window.snapshot());
        return host.valuesReceived;
    }

    const sys::PropertyList sound = sys::PropertyList::read(
        bundleFolder() / ("qlm-" + GetParam().name + ".aaxplugin") / "Contents/Resources/config.plist");
    // Initialised from the property list above, so it must stay declared after it. Damaged runs
    // use this size too, since it comes from the intact configuration.
    const ui::Size size = QLMConfig(sound, GetParam().table).preferredSize();
    // The fixed seed makes a failure repeatable. Each test starts from it anew, and the actions
    // and the damage draw from the same sequence.
    std::mt19937 random{1};
};

TEST_P(RoughHandling, EveryTouchIsReleasedAndEveryValueIsFinite) {
    // The lower bound keeps the test from passing merely because the random input never hit a
    // control.
    EXPECT_GT(handleRoughly(sound, 400), 20);
}

TEST_P(RoughHandling, ADamagedConfigurationSendsTheHostNothingUnknown) {
    int values = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // Each round damages the intact list afresh, but the generator runs on, so the rounds
        // differ.
        values += handleRoughly(damaged(sound, 20, random), 40);
    }
    // Only the total is checked, as a single damaged configuration may leave nothing that sends a
    // value.
    EXPECT_GT(values, 0);
}

INSTANTIATE_TEST_SUITE_P(Products, RoughHandling,
                         ::testing::Values(Product{"VuroControl", vuro::kParameters, vuro::window},
                                           Product{"Ostvale", ux40::kParameters, ux40::window},
                                           Product{"Tembal", tembal::kParameters, tembal::window},
                                           Product{"Corvalane", ux52::kParameters, ux52::window},
                                           Product{"NimbDither", ndither::kParameters, ndither::window}),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace qlm::test
