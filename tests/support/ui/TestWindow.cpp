/*
 * Turns a test's gestures into the window's own mouse, scroll and key events. After sending its
 * events a gesture advances the clock by 0, so that calls already due run before the test looks at
 * the result. A press or move stores the pointer's position, which a later release uses. Opened
 * links go through one process-wide opener to the list of each open window, so a window registers
 * its list when made and withdraws it when destroyed.
 */
#include "tests/support/ui/TestWindow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ui/Desktop.h"

namespace qlm::test {
namespace {

/// Links are the process's, so every window that is open hears of them.
std::vector<std::vector<std::string>*> gLinkLists;

void recordLink(const std::string& url) {
    for (std::vector<std::string>* links : gLinkLists)
        links->push_back(url);
}

} // namespace

TestWindow::TestWindow(ui::Size size, double scale) : Window(size, scale) {
    // The first of several open windows clears the clipboard. A second one leaves it alone, so
    // text can be copied in one and pasted in the other.
    if (gLinkLists.empty())
        ui::clearClipboard();
    gLinkLists.push_back(&mOpenedLinks);
    ui::setLinkOpener(recordLink);
    setKey(true);
}

// The window reaches from its origin to the view's far corner: a view of 100 x 50 at (10, 20)
// needs 110 x 70.
TestWindow::TestWindow(ui::View& view, double scale)
    : TestWindow(ui::Size{view.frame().maxX(), view.frame().maxY()}, scale) {
    show(view);
}

TestWindow::~TestWindow() {
    // The list holds a pointer to a member, so it has to go before the member does, or the next
    // link would be written to a dead vector.
    std::erase(gLinkLists, &mOpenedLinks);
}

void TestWindow::show(ui::View& view) {
    contentView().addSubview(view);
    displayIfNeeded();
}

void TestWindow::advance(double seconds) {
    mClock.advance(seconds);
}

void TestWindow::press(ui::Point point, ui::Modifiers modifiers) {
    mPointer = point;
    sendMouseDown({point, modifiers});
    advance(0);
}

void TestWindow::moveTo(ui::Point point, ui::Modifiers modifiers) {
    mPointer = point;
    sendMouseMoved({point, modifiers});
    advance(0);
}

void TestWindow::release(ui::Modifiers modifiers) {
    sendMouseUp({mPointer, modifiers});
    advance(0);
}

void TestWindow::click(ui::Point point, ui::Modifiers modifiers) {
    press(point, modifiers);
    release(modifiers);
}

void TestWindow::drag(ui::Point from, ui::Point to, ui::Modifiers modifiers) {
    press(from, modifiers);
    moveTo(to, modifiers);
    release(modifiers);
}

// Leaves mPointer as it was, so a later release() still happens where the last press or move was.
void TestWindow::rightClick(ui::Point point, ui::Modifiers modifiers) {
    sendMouseDown({point, modifiers, ui::MouseButton::kSecondary});
    sendMouseUp({point, modifiers, ui::MouseButton::kSecondary});
    advance(0);
}

void TestWindow::scroll(ui::Point point, double lines, ui::Modifiers modifiers) {
    sendScroll({{point, modifiers}, 0, lines});
    advance(0);
}

bool TestWindow::pressKey(ui::Key key, ui::Modifiers modifiers) {
    // The grave key carries its character as well; other named keys carry none.
    ui::KeyEvent event{key, key == ui::Key::kGrave ? U'`' : U'\0', modifiers};
    // macOS marks arrow keys as belonging to the numeric pad, so the event does the same.
    event.isNumericPad = event.isArrow();
    const bool used = sendKeyDown(event);
    advance(0);
    return used;
}

bool TestWindow::pressKey(char character, ui::Modifiers modifiers) {
    // Shift changes letters alone: 'a' becomes 'A', while '1' stays '1'.
    if (modifiers.shift && character >= 'a' && character <= 'z')
        character = static_cast<char>(character - 'a' + 'A');
    const bool used = sendKeyDown({ui::Key::kCharacter, static_cast<char32_t>(character), modifiers});
    advance(0);
    return used;
}

bool TestWindow::type(std::string_view characters) {
    bool allUsed = true;
    // pressKey stands first so that && cannot skip it: the remaining characters are sent even
    // after one went unused.
    for (const char character : characters)
        allUsed = pressKey(character) && allUsed;
    return allUsed;
}

std::vector<std::string> TestWindow::menuTitles() const {
    std::vector<std::string> titles;
    if (const ui::Menu* menu = openMenu())
        for (const ui::MenuItem& item : menu->items)
            titles.push_back(item.title);
    return titles;
}

bool TestWindow::chooseMenuItem(std::string_view title) {
    const std::vector<std::string> titles = menuTitles();
    // A missing title gives an index equal to the size; of equal titles the first is taken.
    const size_t index = std::ranges::find(titles, title) - titles.begin();
    // With no menu open the list is empty, so index and size are both 0 and openMenu() is not
    // dereferenced.
    if (index == titles.size() || !openMenu()->items[index].enabled)
        return false;
    closeMenu(index);
    advance(0);
    return true;
}

std::filesystem::path TestWindow::savePicture(const std::string& name) {
    std::filesystem::path file = std::filesystem::path(QLM_PICTURES_FOLDER) / (name + ".png");
    // A name may contain folders: "sliders/big" makes "sliders" first.
    std::filesystem::create_directories(file.parent_path());
    if (!snapshot().savePNG(file))
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

double colorDistance(ui::Color a, ui::Color b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue),
                     std::abs(a.alpha - b.alpha)});
}

} // namespace qlm::test

namespace qlm::ui {

// These operators live in the types' own namespace, where argument-dependent lookup finds them
// from the test framework.
std::ostream& operator<<(std::ostream& out, const Point& point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Size& size) {
    return out << size.width << " x " << size.height;
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.size() << " at " << rect.origin();
}

std::ostream& operator<<(std::ostream& out, const Color& color) {
    return out << "rgba(" << color.red << ", " << color.green << ", " << color.blue << ", " << color.alpha
               << ')';
}

} // namespace qlm::ui
