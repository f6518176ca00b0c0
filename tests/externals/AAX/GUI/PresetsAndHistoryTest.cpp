/*
 * Checks that edits, presets, the two A/B slots and the clipboard agree on the plug-in's values,
 * and that these survive a saved state. Changes come from typed entries, buttons, shortcuts or the
 * host, and the results are read from the rig and from the preset bar. Settling marks the pause
 * that closes an undo step, so where a test settles decides what one undo takes back. The A/B
 * button that is fully opaque marks the slot in use.
 */
#include "tests/externals/AAX/GUI/TremoloWindow.h"

#include "host/State.h"
#include "platform/ui/Desktop.h"

namespace qlm::test {
namespace {

TEST_F(TremoloWindow, APresetIsMarkedOnceItIsChanged) {
    window.stepToPreset(1);
    window.settle();
    EXPECT_EQ(rig.get("Preset"), 1);
    EXPECT_EQ(rig.get("Depth"), 35);
    EXPECT_FALSE(window.ui().presetBar().dirty());

    // A single unit away from the preset's 35 is enough to set the mark.
    rig.set("Depth", 36);
    window.settle();
    EXPECT_TRUE(window.ui().presetBar().dirty());

    window.shortcut('r');
    // A tempo that follows the host is not an edit: 93 reaches the Tempo cell, but the preset
    // stays unmarked.
    rig.transport().setTempo(93);
    rig.renderSilence(4800);
    window.settle();
    EXPECT_EQ(rig.get("Preset"), 0);
    EXPECT_EQ(window.shown("Tempo"), 93);
    EXPECT_FALSE(window.ui().presetBar().dirty());
}

TEST_F(TremoloWindow, UndoAndRedoTakeOneStepForEachPause) {
    QLMPresetBar& bar = window.ui().presetBar();
    EXPECT_FALSE(bar.undo().buttonEnabled());
    // Depth and Wave change without a pause between them and so form one step, while the later
    // Depth of 10 forms a second.
    window.enter("Depth", "70");
    window.enter("Wave", "20");
    window.settle();
    window.enter("Depth", "10");
    window.settle();

    const auto values = [this] {
        window.settle();
        return std::pair(rig.get("Depth"), rig.get("Wave"));
    };
    window.clickOn(bar.undo());
    EXPECT_EQ(values(), std::pair(70.0F, 20.0F));
    // The second undo takes back Depth and Wave together, to their starting 100 and 50, and leaves
    // nothing more to undo.
    window.shortcut('z');
    EXPECT_EQ(values(), std::pair(100.0F, 50.0F));
    EXPECT_FALSE(bar.undo().buttonEnabled());
    // Two redos in a row, one by key and one by button, replay both steps without settling in
    // between.
    window.shortcut('y');
    window.clickOn(bar.redo());
    EXPECT_EQ(values(), std::pair(10.0F, 20.0F));
    EXPECT_FALSE(bar.redo().buttonEnabled());
}

TEST_F(TremoloWindow, AChangeMadeJustBeforeUndoOrRedoIsAStepOfItsOwn) {
    window.enter("Depth", "70");
    window.settle();
    window.enter("Depth", "10");
    // The change to 10 has not been closed by a pause, so undo has to record it first. Otherwise
    // it would go back past 70, and redo could not return to 10.
    window.shortcut('z');
    EXPECT_EQ(rig.get("Depth"), 70);
    window.shortcut('y');
    EXPECT_EQ(rig.get("Depth"), 10);

    window.shortcut('z');
    window.enter("Depth", "40");
    window.shortcut('y');
    EXPECT_EQ(rig.get("Depth"), 40) << "a change leaves nothing to redo";
}

TEST_F(TremoloWindow, ABSwitchesCopiesAndIsUndone) {
    QLMABControl& ab = window.ui().presetBar().ab();
    window.enter("Depth", "70");
    window.settle();
    // The window starts on A, so even a press on A's own button moves to B, which still holds the
    // starting Depth of 100.
    window.clickOn(ab.a()); // Any press switches.
    window.settle();
    EXPECT_EQ(rig.get("Depth"), 100);
    EXPECT_EQ(ab.b().alpha(), 1);

    window.shortcut('z');
    EXPECT_EQ(rig.get("Depth"), 70);
    EXPECT_EQ(ab.a().alpha(), 1);

    // The arrow also ends on B. The 5 entered there must not reach A, which still gives 70 on the
    // way back.
    window.clickOn(ab.arrow());
    EXPECT_EQ(ab.b().alpha(), 1);
    window.enter("Depth", "5");
    window.clickOn(ab.a());
    EXPECT_EQ(rig.get("Depth"), 70);
}

TEST(Window, ABAndThePresetSurviveSavingAndReopening) {
    std::string saved;
    std::map<std::string, float> slotA;
    std::map<std::string, float> slotB;
    {
        PlugInRig rig("VuroControl");
        WindowRig window(rig);
        window.stepToPreset(2);
        // The edit on top of preset 2 leaves slot A marked as changed, while slot B is left on an
        // unchanged preset 5.
        window.enter("Rate", "12.3");
        slotA = hostValues(rig);
        window.clickOn(window.ui().presetBar().ab().b());
        window.stepToPreset(5);
        slotB = hostValues(rig);
        saved = host::saveState(rig.instance());
    }
    PlugInRig rig("VuroControl");
    // The state is restored before the window opens, so the window has to pick up the slot in use
    // and the other slot's values as it starts.
    host::restoreState(rig.instance(), saved);
    WindowRig window(rig);
    window.settle();
    EXPECT_EQ(hostValues(rig), slotB);
    EXPECT_EQ(window.ui().presetBar().presetControl()->floatValue(), 5);
    EXPECT_FALSE(window.ui().presetBar().dirty());

    window.clickOn(window.ui().presetBar().ab().a());
    window.settle();
    EXPECT_EQ(hostValues(rig), slotA);
    EXPECT_TRUE(window.ui().presetBar().dirty());
}

TEST(Window, ADamagedABSlotGivesLegalValues) {
    PlugInRig rig("VuroControl");
    auto chunks = host::saveChunks(rig.instance());
    // The text has a valid slot number in front of the plus sign, so it is accepted in spite of
    // its bad values.
    chunks.back().data = "1+1;nan;1e300;-inf;;abc";
    ASSERT_TRUE(host::restoreChunks(rig.instance(), chunks));

    WindowRig window(rig);
    // Switching slots loads the text: nan becomes Rate Mode 0, 1e300 is held to Note 15 and -inf
    // to Tempo 30.
    window.clickOn(window.ui().presetBar().ab().b());
    EXPECT_EQ(rig.get("Rate Mode"), 0);
    EXPECT_EQ(rig.get("Note"), 15);
    EXPECT_EQ(rig.get("Tempo"), 30);
    EXPECT_EQ(rig.get("Depth"), 100) << "beyond the text";
}

TEST_F(TremoloWindow, SettingsAreCopiedAndPasted) {
    rig.set("Rate", 5.5).set("Depth", 80);
    // Advancing by no time lets the window take in the host's changes before the link is made from
    // them.
    window.advance(0);
    const auto copied = hostValues(rig);
    window.clickOn(window.ui().powerBox().logo());
    EXPECT_THAT(*ui::clipboardText(), ::testing::EndsWith("/vuro-control/1.0.0/?hz:5.5/depth:80"));
    EXPECT_THAT(window.openedLinks(), ::testing::ElementsAre(*ui::clipboardText()));

    // The preset moves the values away from the copied ones. The link holds no preset number, so
    // Preset is put back to 0 here rather than left to the paste.
    window.stepToPreset(7);
    rig.set("Preset", 0);
    EXPECT_TRUE(window.shortcut('v'));
    EXPECT_EQ(hostValues(rig), copied);

    ui::setClipboardText("not a link");
    EXPECT_FALSE(window.shortcut('v'));
    EXPECT_EQ(hostValues(rig), copied);
}

} // namespace
} // namespace qlm::test
