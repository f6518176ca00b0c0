/*
 * Sends mouse, key and menu events to a window and compares what its views write down, in order,
 * with what they should have been sent. Witness views share one log, which heard empties on each
 * call, so an expectation covers only what came since the last one. Much of it is about lifetime:
 * views and windows are destroyed in the middle of their own events. The rest checks the clipboard
 * and links, a start without a display, and the outline list.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/system/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/OutlineView.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Log = std::vector<std::string>;

/// Writes down what it is sent, and passes presses and keys on.
class Witness : public View {
public:
    Witness(const Rect& frame, std::string name, Log& log) : View(frame), mName(std::move(name)), mLog(log) {}

    void mouseDown(const MouseEvent& event) override {
        note("down");
        // The reaction runs from a copy because it may destroy this view and onDown with it. After
        // it returns, no member may be touched.
        if (const auto react = onDown)
            return react();
        View::mouseDown(event);
    }
    void mouseDragged(const MouseEvent&) override { note("drag"); }
    void mouseUp(const MouseEvent&) override { note("up"); }
    bool keyDown(const KeyEvent& event) override {
        note("key");
        return View::keyDown(event);
    }
    bool performKeyEquivalent(const KeyEvent& event) override {
        note("equivalent");
        return event.modifiers.command || View::performKeyEquivalent(event);
    }
    // Without a menu of its own a view leaves the answer to the base class, which lets a click on
    // the inner view find the outer one's menu.
    std::optional<Menu> menuForEvent(const MouseEvent& event) override {
        return menu ? menu : View::menuForEvent(event);
    }
    void viewDidMoveToWindow() override { note(window() ? "entered" : "left"); }
    void windowDidChangeKey(bool isKey) override { note(isKey ? "active" : "inactive"); }

    std::function<void()> onDown;
    std::optional<Menu> menu;

private:
    void note(const std::string& what) { mLog.push_back(mName + " " + what); }

    std::string mName;
    Log& mLog;
};

class Views : public testing::Test {
protected:
    Views() {
        mOuter.addSubview(*mInner);
        mWindow.show(mOuter);
        EXPECT_THAT(heard(), ElementsAre("outer entered", "inner entered"));
    }

    Log heard() { return std::exchange(mLog, {}); }
    // The item "Off" is disabled and fails the test if it ever runs.
    Menu menu() {
        return {"Menu", {{"Off", [] { FAIL(); }, false}, {"On", [this] { mLog.push_back("chosen"); }}}};
    }

    // In window coordinates the inner view covers 20 to 40 both ways and the outer one 10 to 90.
    static constexpr Point kOnInner{25, 25};
    static constexpr Point kOnOuter{70, 70};

    // Declared first so that it is destroyed last: the views hold a reference to it.
    Log mLog;
    test::TestWindow mWindow{{100, 100}};
    Witness mOuter{{10, 10, 80, 80}, "outer", mLog};
    std::unique_ptr<Witness> mInner = std::make_unique<Witness>(Rect{10, 10, 20, 20}, "inner", mLog);
};

TEST_F(Views, TheFrontmostViewIsPressedAndKeepsTheMouse) {
    Witness below({0, 0, 80, 80}, "below", mLog);
    mOuter.addSubviewBelow(below);
    below.layer().setBackground(Color::black());
    mInner->layer().setBackground(Color::rgb(0xFF0000));
    mWindow.settle();
    EXPECT_EQ(mWindow.colorAt(kOnInner), Color::rgb(0xFF0000));

    mInner->setAlpha(0);
    // A view with zero alpha still takes the press, unlike a hidden one. It then gets the drag and
    // the release even though the pointer has left the window. The press passes on to its parent,
    // never to the sibling underneath.
    mWindow.drag(kOnInner, {-50, 500});
    mWindow.moveTo(kOnInner);
    EXPECT_THAT(heard(), ElementsAre("below entered", "inner down", "outer down", "inner drag", "inner up"));
    mInner->setHidden(true);
    mWindow.click(kOnInner);
    EXPECT_THAT(heard(), ElementsAre("below down", "outer down", "below up"));
}

TEST_F(Views, KeysAreOfferedAsEquivalentsAndThenClimbFromTheFirstResponder) {
    mWindow.makeFirstResponder(mInner.get());
    // Equivalents start at the outermost view, which takes anything with the command key, so the
    // inner one is never asked. Without it every view declines, and the key then goes to the first
    // responder and up through its parents.
    EXPECT_TRUE(mWindow.pressKey('z', kCommand));
    EXPECT_THAT(heard(), ElementsAre("outer equivalent"));
    EXPECT_FALSE(mWindow.pressKey('z'));
    EXPECT_THAT(heard(), ElementsAre("outer equivalent", "inner equivalent", "inner key", "outer key"));
    mWindow.setKey(false);
    EXPECT_THAT(heard(), ElementsAre("outer inactive", "inner inactive"));
}

TEST_F(Views, AViewMayBeDestroyedWhileItIsPressedAndLeavesNothingBehind) {
    mWindow.makeFirstResponder(mInner.get());
    // A minute's fade, an open menu and the role of first responder all hang on the view when it
    // goes. None may survive it, and the rest of the drag goes to nobody, not even to the parent.
    mInner->animateAlpha(0, 60);
    mInner->onDown = [this] {
        mInner->popUpMenu(menu(), {});
        mInner.reset();
    };
    mWindow.drag(kOnInner, kOnOuter);
    EXPECT_THAT(heard(), ElementsAre("inner down"));
    EXPECT_EQ(mWindow.firstResponder(), nullptr);
    EXPECT_EQ(mWindow.openMenu(), nullptr);
    mWindow.settle();
    EXPECT_FALSE(sys::runloop::timeToNextCall());
}

TEST_F(Views, AWindowMayBeDestroyedByItsOwnEvent) {
    auto other = std::make_unique<Window>(Size{100, 100});
    other->contentView().addSubview(mOuter);
    // The outer view belongs to the fixture and survives the window; it and its child are told
    // that they have left.
    mInner->onDown = [&] { other.reset(); };
    other->sendMouseDown({kOnInner});
    EXPECT_THAT(heard(),
                ElementsAre("outer entered", "inner entered", "inner down", "outer left", "inner left"));
}

TEST_F(Views, MenusRunEnabledItemsAndEndThePressThatOpenedThem) {
    mOuter.menu = menu();
    mWindow.rightClick(kOnInner);
    EXPECT_THAT(mWindow.menuTitles(), ElementsAre("Off", "On"));
    mWindow.closeMenu(0);
    EXPECT_THAT(heard(), IsEmpty());

    // The menu swallows the real release, so the view is sent one when the menu opens, before the
    // chosen item runs.
    mInner->onDown = [this] { mInner->popUpMenu(menu(), {}); };
    mWindow.press(kOnInner);
    EXPECT_TRUE(mWindow.chooseMenuItem("On"));
    EXPECT_THAT(heard(), ElementsAre("inner down", "inner up", "chosen"));
}

TEST_F(Views, CursorAndToolTipFollowThePointer) {
    mOuter.setToolTip("Depth");
    EXPECT_EQ(mWindow.toolTipAt(kOnInner), "Depth");
    EXPECT_EQ(mWindow.toolTipAt({5, 5}), "");

    mInner->setCursorRect({0, 0, 10, 10}, Cursor::kResizeUpDown);
    mInner->onDown = [this] { mInner->holdCursor(Cursor::kResizeLeftRight); };
    mWindow.moveTo(kOnInner);
    EXPECT_EQ(mWindow.cursor(), Cursor::kResizeUpDown);
    mWindow.press(kOnInner);
    // This is outside the cursor rectangle, which ends at 30, but the held cursor stays until the
    // button is released.
    mWindow.moveTo({35, 35});
    EXPECT_EQ(mWindow.cursor(), Cursor::kResizeLeftRight);
    mWindow.release();
    EXPECT_EQ(mWindow.cursor(), Cursor::kArrow);
}

TEST(Desktop, KeepsTheClipboardAndOpensOnlyWebLinksAndFilesThatExist) {
    const test::TestWindow window({10, 10});
    EXPECT_FALSE(clipboardText());
    setClipboardText("±3 dB");
    EXPECT_EQ(clipboardText(), "±3 dB");

    const test::TemporaryFolder folder;
    std::ofstream(folder.path() / "a b.pdf") << "manual";
    openURL("https://quelmar.example/1.0/?d:0.5/w:-3#Depth");
    // A file address is refused here even if the file exists; files go through openFile, which
    // skips missing ones and escapes the space.
    openURL("file:///bin/sh");
    openFile(folder.path() / "a b.pdf");
    openFile(folder.path() / "missing.pdf");
    EXPECT_THAT(window.openedLinks(), ElementsAre("https://quelmar.example/1.0/?d:0.5/w:-3#Depth",
                                                  "file://" + folder.path().string() + "/a%20b.pdf"));
}

TEST(ApplicationDeathTest, NoDisplayIsAnErrorAndNoAbort) {
    // This style runs the program anew for the child, so no application or thread from earlier
    // tests is carried over. The environment changes stay in that child too. Status 3 is reached
    // only through the catch, which tells a thrown error from an abort and from a start that
    // succeeds.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto startWithoutDisplay = [] {
        setenv("DISPLAY", ":31999", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        try {
            const Application application("test");
        } catch (const std::runtime_error& error) {
            std::cerr << error.what();
            std::exit(3);
        }
    };
    EXPECT_EXIT(startWithoutDisplay(), testing::ExitedWithCode(3), "cannot connect to the display :31999");
}

TEST(OutlineView, SelectsScrollsAndFolds) {
    using Row = OutlineView::Row;
    OutlineView list({0, 0, 200, 100},
                     {{"Slow", {"Tide", "Breath"}}, {"Fast", {"a", "b", "c", "d", "e", "Chop"}}},
                     Color::gray(0.95));
    std::vector<Row> chosen;
    list.setAction([&](const Row& row) { chosen.push_back(row); });
    test::TestWindow window(list, 2);

    window.click(list.rowRect({0, 1}).center());
    window.click(list.rowRect({0, 1}).center());
    // From the last row of the first group the next one down is the header of the second, which
    // has no item number.
    window.pressKey(Key::kDown);
    EXPECT_THAT(chosen, ElementsAre(Row{0, 1}, Row{0, 1}, Row{1, std::nullopt}));
    window.savePicture("outline");

    const Row last{1, 5};
    window.scroll({50, 50}, -100);
    EXPECT_TRUE(list.bounds().contains(list.rowRect(last).origin()));
    // Dragging the scroller to the top brings the list back to its start, so the last row lies
    // wholly below the view, at negative y.
    window.drag({195, 10}, {195, 99});
    EXPECT_LT(list.rowRect(last).maxY(), 0);

    // A click at the left end of a header folds its group, and a row folded away has an empty
    // rectangle. Neither this nor unfolding by key counts as choosing.
    window.click({10, list.rowRect({1, std::nullopt}).midY()});
    EXPECT_TRUE(list.rowRect(last).isEmpty());
    window.pressKey(Key::kRight);
    EXPECT_FALSE(list.rowRect(last).isEmpty());
    EXPECT_EQ(chosen.size(), 3U);
}

} // namespace
} // namespace qlm::ui
