#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Window.h"
#include "tests/support/TestClock.h"

namespace qlm::test {

/// An off-screen key window with a user in front of it. Time stands still until `advance`, the
/// clipboard starts empty and links are recorded instead of opened. Points are the window's;
/// `view.convertToWindow(p)` gives them for a view.
class TestWindow : public ui::Window {
public:
    explicit TestWindow(ui::Size size, double scale = 1);
    /// A window just large enough for the view's frame, showing it.
    explicit TestWindow(ui::View& view, double scale = 1);
    ~TestWindow() override;

    /// Adds the view and draws a first frame.
    void show(ui::View& view);
    /// Lets time pass: delayed calls, animations and display links run.
    void advance(double seconds);
    /// Long enough for any glide or fade to end.
    void settle() { advance(2); }

    // Each of these also runs the calls that are then due, but takes no time.
    void press(ui::Point point, ui::Modifiers modifiers = {});
    /// Drags while the button is down, hovers otherwise.
    void moveTo(ui::Point point, ui::Modifiers modifiers = {});
    /// Where the pointer is.
    void release(ui::Modifiers modifiers = {});
    void click(ui::Point point, ui::Modifiers modifiers = {});
    /// A press, one drag event and a release.
    void drag(ui::Point from, ui::Point to, ui::Modifiers modifiers = {});
    void rightClick(ui::Point point, ui::Modifiers modifiers = {});
    /// Turns the wheel by lines; positive is towards the top.
    void scroll(ui::Point point, double lines, ui::Modifiers modifiers = {});
    /// True if the key was used.
    bool pressKey(ui::Key key, ui::Modifiers modifiers = {});
    bool pressKey(char character, ui::Modifiers modifiers = {});
    /// True if every key was used.
    bool type(std::string_view characters);

    /// The titles of the open menu's items; none if no menu is open.
    [[nodiscard]] std::vector<std::string> menuTitles() const;
    /// False, leaving the menu open, unless it has an enabled item of that title.
    bool chooseMenuItem(std::string_view title);

    /// Every link and file opened since the window was made.
    [[nodiscard]] const std::vector<std::string>& openedLinks() const { return mOpenedLinks; }

    /// The pixel under a point. Where nothing is drawn the window is white.
    [[nodiscard]] ui::Color colorAt(ui::Point point) { return snapshot().colorAt(point); }
    /// Writes `name`.png into the build's "pictures" folder and returns its path; throws on failure.
    std::filesystem::path savePicture(const std::string& name);

private:
    TestClock mClock;
    ui::Point mPointer;
    std::vector<std::string> mOpenedLinks;
};

/// The largest difference between two colours in any component.
[[nodiscard]] double colorDistance(ui::Color a, ui::Color b);

} // namespace qlm::test

// So that a failed comparison shows its values.
namespace qlm::ui {
std::ostream& operator<<(std::ostream& out, const Point& point);
std::ostream& operator<<(std::ostream& out, const Size& size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, const Color& color);
} // namespace qlm::ui
