/*
 * Opens an editor on a plug-in whose GUI merely records what it is told, and checks which
 * parameters are reported and when. GUI, view controller and container append to one shared list,
 * which therefore shows the order of events across them. A parameter change is not reported inside
 * the call that makes it but in a later pass, which the test clock triggers. Tests thus change
 * something, run one pass and compare the events it left.
 */
#include "host/Editor.h"

#include "host/Error.h"
#include "host/State.h"
#include "platform/aax/AAX_CEffectGUI.h"
#include "tests/support/TestClock.h"
#include "tests/support/host/PlugInRig.h"
#include "tests/support/host/ProbeProduct.h"

#include <gmock/gmock.h>

#include <thread>

namespace qlm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the GUI object and the container have been told, in order.
std::vector<std::string> gEvents;

// Leaves the list empty, so that the next check sees just what happened since this one.
std::vector<std::string> takeEvents() {
    return std::exchange(gEvents, {});
}

struct ViewController final : AAX_IViewController {
    ~ViewController() override { gEvents.emplace_back("destroy"); }
    /// Nothing here looks into the view, so any address will do.
    ui::View* view() override { return reinterpret_cast<ui::View*>(this); }
};

struct GUI final : AAX_CEffectGUI {
    void CreateViewContents() override { SetViewController(std::make_unique<ViewController>()); }
    AAX_Result ParameterUpdated(AAX_CParamID id) override {
        gEvents.emplace_back(id);
        return AAX_SUCCESS;
    }
};

struct Container final : AAX_IViewContainer {
    void AttachView(ui::View&) override { gEvents.emplace_back("attach"); }
    void DetachView() override { gEvents.emplace_back("detach"); }
    AAX_Result HandleParameterMouseDown(AAX_CParamID, uint32_t) override { return AAX_SUCCESS; }
};

QLMProductDescription probeWithGUI() {
    // The plain probe product has no GUI factory; one test below relies on that.
    QLMProductDescription product = probe::product();
    product.createGUI = []() -> std::unique_ptr<AAX_IEffectGUI> { return std::make_unique<GUI>(); };
    return product;
}

struct EditorTest : testing::Test {
    EditorTest() {
        // The list is global, and the editor of an earlier test adds its closing events while that
        // fixture is destroyed, after the last check. Without clearing, they would show up in
        // onOpening.
        gEvents.clear();
        editor.emplace(rig.instance(), container);
        onOpening = takeEvents();
    }

    std::vector<std::string> eventsOfNextPass() {
        clock.advance(0);
        return takeEvents();
    }

    std::vector<std::string> everyParameter() {
        std::vector<std::string> ids;
        for (const AAX_IParameter* parameter : rig.instance().effect().Parameters())
            ids.emplace_back(parameter->Identifier());
        return ids;
    }

    // The order of the members matters: they are destroyed from the bottom up, so the editor goes
    // before the container and the plug-in it was given, and the clock goes last. The editor is
    // optional so that the constructor can clear the events first and a test can close it early.
    TestClock clock;
    QLMProductDescription product = probeWithGUI();
    PlugInRig rig{product};
    Container container;
    std::optional<host::Editor> editor;
    std::vector<std::string> onOpening;
};

TEST_F(EditorTest, OpeningReportsEveryParameterAndClosingLeavesNothingBehind) {
    std::vector<std::string> expected = everyParameter();
    expected.insert(expected.begin(), "attach");
    EXPECT_EQ(onOpening, expected);

    // This leaves a report pending when the editor closes. The pass afterwards must not deliver it
    // to the destroyed GUI.
    rig.set("Gain", 2);
    editor.reset();
    EXPECT_THAT(eventsOfNextPass(), ElementsAre("detach", "destroy"));
}

TEST_F(EditorTest, AValueIsEchoedLaterIfItChangedOrHadToBeMended) {
    // The temporary thread is joined at once, so the changes are complete but come from another
    // thread. None may reach the GUI before the next pass, where Leader, though set twice, appears
    // once, and Follower not at all.
    std::jthread([&] { rig.set("Leader", 100).set("Gain", 2).set("Leader", 100).set("Follower", 0); }).join();
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(eventsOfNextPass(), ElementsAre("Leader", "Gain"));

    // Gain is already 2 and Leader already 100. The values 2.01 and 101 are reported even so,
    // which lets a control that shows the value it asked for return to the one in force.
    rig.set("Gain", 2.01).set("Leader", 101).set("Tempo", 100);
    EXPECT_THAT(eventsOfNextPass(), ElementsAre("Gain", "Leader"));
}

TEST_F(EditorTest, ARestoredStateReportsEveryParameterInOnePass) {
    const std::string state = host::saveState(rig.instance());
    rig.set("Tempo", 77);
    host::restoreState(rig.instance(), state);
    // Tempo was changed and then restored before the pass, yet it is reported once, along with the
    // parameters that the restore left as they were. The empty second pass shows that nothing was
    // queued twice.
    EXPECT_EQ(eventsOfNextPass(), everyParameter());
    EXPECT_THAT(eventsOfNextPass(), IsEmpty());
}

TEST_F(EditorTest, GesturesOnKnownParametersReachTheHost) {
    rig.instance().setGestureObserver([](host::Instance::Gesture gesture, std::string_view id) {
        gEvents.push_back((gesture == host::Instance::Gesture::kTouch ? "touch " : "release ") +
                          std::string(id));
    });
    // The last ID is a null pointer. Neither it nor the unknown name may reach the observer.
    for (const AAX_CParamID id : {"Gain", "Unknown", AAX_CParamID{}}) {
        rig.instance().effect().TouchParameter(id);
        rig.instance().effect().ReleaseParameter(id);
    }
    EXPECT_THAT(takeEvents(), ElementsAre("touch Gain", "release Gain"));
}

TEST_F(EditorTest, APlugInWithoutAWindowSaysSo) {
    PlugInRig bare(probe::product());
    EXPECT_THROW(host::Editor(bare.instance(), container), host::Error);
}

} // namespace
} // namespace qlm::test
