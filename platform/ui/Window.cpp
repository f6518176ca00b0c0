/*
 * Takes input for a tree of views, finds the view each event is for, and keeps the state that
 * spans events: the pressed view, the pointer, the cursor, the first responder and the open menu.
 * A press is remembered from sendMouseDown until releasePress, and while it lasts the cursor is
 * not recomputed. Handlers may destroy views or the window, so code that goes on after a call
 * checks a weak reference first or uses only locals. Drawing is left to the compositor.
 */
#include "platform/ui/Window.h"

#include "platform/ui/detail/Compositor.h"
#include "platform/ui/detail/Painting.h"

namespace qlm::ui {

// The content view is declared before the compositor and so outlives it; the compositor's
// destructor still writes to the root layer.
Window::Window(Size size, double scale)
    : mContentView(Rect::at({}, size)),
      mCompositor(std::make_unique<Compositor>(mContentView.layer(), scale, [this] { pictureDidChange(); })) {
    mContentView.moveToWindow(this);
}

Window::~Window() {
    expire();
    // Subviews belong to others and may outlive the window. They leave while its members still
    // exist, because viewDidLeave uses them.
    while (!mContentView.subviews().empty())
        mContentView.subviews().back()->removeFromSuperview();
}

double Window::scale() const {
    return mCompositor->scale();
}

void Window::setScale(double scale) {
    if (scale == this->scale())
        return;
    mCompositor->setScale(scale);
    // The list is fixed before any handler runs; views destroyed or taken out of the window by an
    // earlier handler are passed over.
    for (const Weak<View>& view : mContentView.subtree())
        if (view && view->window())
            view->viewDidChangeBackingProperties();
}

View* Window::firstResponder() const {
    // Leaving the window does not clear mFirstResponder, it only makes this null; a view that
    // comes back is the first responder again.
    return mFirstResponder && mFirstResponder->window() == this ? mFirstResponder.get() : nullptr;
}

void Window::setKey(bool isKey) {
    if (std::exchange(mIsKey, isKey) == isKey)
        return;
    for (const Weak<View>& view : mContentView.subtree())
        if (view && view->window())
            view->windowDidChangeKey(isKey);
}

void Window::sendMouseDown(const MouseEvent& event) {
    if (event.button == MouseButton::kSecondary) {
        View* view = mContentView.hitTest(event.locationInWindow);
        // A secondary click during a primary press is ignored.
        if (view && !mPressedView)
            showContextMenu(*view, event);
        return;
    }

    const Weak<Window> self(this);
    // May send a pending release to the old pressed view, whose handler can destroy the window.
    // mPointer is updated only afterwards, so that release carries the old position.
    closeMenu();
    if (!self)
        return;
    mPointer = event;
    View* view = mContentView.hitTest(event.locationInWindow);
    if (!view)
        return;
    if (view->acceptsFirstResponder())
        makeFirstResponder(view);
    // Set before the handler runs, so that a cursor it holds is not replaced by updateCursor.
    mPressedView = view;
    view->mouseDown(event);
}

void Window::sendMouseMoved(const MouseEvent& event) {
    mPointer = event;
    if (mPressedView)
        mPressedView->mouseDragged(event);
    else
        updateCursor();
}

void Window::sendMouseUp(const MouseEvent& event) {
    if (event.button != MouseButton::kPrimary)
        return;
    mPointer = event;
    releasePress();
}

/// Every press gets its release, even when a menu has taken the real one.
void Window::releasePress() {
    // Cleared before updateCursor, which does nothing during a press.
    const Weak<View> pressed = std::exchange(mPressedView, {});
    updateCursor();
    // The handler gets a copy of the event, as it may destroy the window and mPointer with it.
    if (pressed)
        pressed->mouseUp(MouseEvent(mPointer));
}

void Window::sendScroll(const ScrollEvent& event) {
    if (View* view = mContentView.hitTest(event.locationInWindow))
        view->scrollWheel(event);
}

bool Window::sendKeyDown(const KeyEvent& event) {
    const Weak<Window> self(this);
    if (mContentView.performKeyEquivalent(event))
        return true;
    return self && firstResponder() && firstResponder()->keyDown(event);
}

void Window::sendFlagsChanged(Modifiers modifiers) {
    if (View* view = firstResponder())
        view->flagsChanged(modifiers);
}

std::string Window::toolTipAt(Point point) {
    const View* view = mContentView.hitTest(point);
    while (view && view->toolTip().empty())
        view = view->superview();
    return view ? view->toolTip() : std::string();
}

void Window::showContextMenu(View& view, const MouseEvent& event) {
    // menuForEvent may destroy the view that it asks.
    const Weak<View> asked(&view);
    std::optional<Menu> menu = view.menuForEvent(event);
    if (menu && asked)
        view.popUpMenu(std::move(*menu), view.convertFromWindow(event.locationInWindow));
}

void Window::popUpMenu(Menu menu, View& owner, Point topLeft) {
    // The old menu closes even if the new one is empty and never opens.
    dropMenu();
    if (menu.items.empty())
        return;
    mMenu = std::move(menu);
    mMenuOwner = &owner;
    menuDidOpen(topLeft);
}

void Window::closeMenu(std::optional<size_t> chosen) {
    // Copied out because dropMenu destroys the menu, and run last because it may destroy the
    // window. An index out of range or a disabled item just closes the menu.
    std::function<void()> action;
    if (mMenu && chosen && *chosen < mMenu->items.size() && mMenu->items[*chosen].enabled)
        action = mMenu->items[*chosen].action;
    const Weak<const View> owner(mMenuOwner);
    dropMenu();
    releasePress();
    if (action && owner && owner->window())
        action();
}

void Window::dropMenu() {
    mMenuOwner = nullptr;
    if (std::exchange(mMenu, std::nullopt))
        menuDidClose();
}

void Window::viewDidLeave(const View& view) {
    if (&view == mMenuOwner)
        dropMenu();
    // For a view being destroyed get() is already null, so nothing matches and nothing needs
    // clearing.
    if (&view == mPressedView.get())
        mPressedView = {};
}

void Window::setCursor(Cursor cursor) {
    if (std::exchange(mCursor, cursor) != cursor)
        cursorDidChange();
}

void Window::updateCursor() {
    if (mPressedView)
        return;
    const Point point = mPointer.locationInWindow;
    const View* view = mContentView.hitTest(point);
    // The nearest view whose rectangle holds the point wins, from the hit view upwards.
    while (view && !view->mCursorRect.contains(view->convertFromWindow(point)))
        view = view->superview();
    setCursor(view ? view->mCursor : Cursor::kArrow);
}

void Window::displayIfNeeded() {
    mCompositor->runFrame();
}

Image Window::snapshot() {
    // A frame only records what is damaged; repaint must follow before the picture is read.
    mCompositor->runFrame();
    mCompositor->repaint();
    return Image({mCompositor->picture()}, scale());
}

uint64_t Window::repaintedPixels() const {
    return mCompositor->repaintedPixels();
}

} // namespace qlm::ui
