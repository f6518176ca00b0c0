#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/View.h"

namespace qlm::ui {

/// Holds a tree of views, hands it events and keeps its picture up to date. On its own it is off
/// screen; `ScreenWindow` puts it on the desktop.
class Window : public Tracked {
public:
    explicit Window(Size size, double scale = 1);
    virtual ~Window();

    /// A plain view that fills the window. What is to be shown becomes its subview.
    [[nodiscard]] View& contentView() { return mContentView; }
    [[nodiscard]] Size size() const { return mContentView.bounds().size(); }
    /// Pixels per point.
    [[nodiscard]] double scale() const;
    void setScale(double scale);

    [[nodiscard]] View* firstResponder() const;
    void makeFirstResponder(View* view) { mFirstResponder = view; }
    [[nodiscard]] bool isKey() const { return mIsKey; }
    /// Asks for the keyboard.
    virtual void makeKey() { setKey(true); }

    // Input from the window system. A handler may destroy any view, or the window itself.
    void setKey(bool isKey);
    void sendMouseDown(const MouseEvent& event);
    /// A drag while the primary button is down; otherwise it only changes the cursor.
    void sendMouseMoved(const MouseEvent& event);
    void sendMouseUp(const MouseEvent& event);
    void sendScroll(const ScrollEvent& event);
    /// False if no view used the key, which is then the host's.
    bool sendKeyDown(const KeyEvent& event);
    void sendFlagsChanged(Modifiers modifiers);

    [[nodiscard]] Cursor cursor() const { return mCursor; }
    [[nodiscard]] std::string toolTipAt(Point point);

    /// The pop-up menu that is open, or null.
    [[nodiscard]] const Menu* openMenu() const { return mMenu ? &*mMenu : nullptr; }
    /// Closes it, and runs the action of the chosen item if that is enabled.
    void closeMenu(std::optional<size_t> chosen = std::nullopt);

    /// Draws what needs drawing now, without waiting for the next frame.
    void displayIfNeeded();
    /// What the window shows at this moment.
    [[nodiscard]] Image snapshot();
    /// How many pixels have been composited so far: a measure of what repainting costs.
    [[nodiscard]] uint64_t repaintedPixels() const;

protected:
    [[nodiscard]] Compositor& compositor() { return *mCompositor; }

private:
    friend class View;

    /// A frame has changed the picture.
    virtual void pictureDidChange() {}
    virtual void cursorDidChange() {}
    virtual void menuDidOpen(Point /*topLeft*/) {}
    virtual void menuDidClose() {}

    void popUpMenu(Menu menu, View& owner, Point topLeft);
    void showContextMenu(View& view, const MouseEvent& event);
    void dropMenu();
    void releasePress();
    void viewDidLeave(const View& view);
    void setCursor(Cursor cursor);
    void updateCursor();

    View mContentView;
    std::unique_ptr<Compositor> mCompositor;
    Weak<View> mFirstResponder;
    Weak<View> mPressedView;
    MouseEvent mPointer;
    Cursor mCursor = Cursor::kArrow;
    std::optional<Menu> mMenu;
    const View* mMenuOwner = nullptr;
    bool mIsKey = false;
};

} // namespace qlm::ui
