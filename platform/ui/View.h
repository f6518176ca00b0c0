#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Context.h"
#include "platform/ui/Event.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Menu.h"

namespace qlm::ui {

class Window;

/// A rectangle of a window that draws, holds layers and takes events. Main thread only.
///
/// The tree owns nothing. Keep subviews as members or in `unique_ptr`s; a view that is destroyed
/// leaves its tree, and that may happen at any moment, even while it is being sent an event.
class View : public Tracked {
public:
    explicit View(const Rect& frame = {});
    virtual ~View();

    /// On top of the other subviews and of the sublayers added so far.
    void addSubview(View& view);
    /// Just below `sibling`, or below every subview if that is null.
    void addSubviewBelow(View& view, const View* sibling = nullptr);
    void removeFromSuperview();
    /// Also the next responder.
    [[nodiscard]] View* superview() const { return mSuperview; }
    /// Back to front.
    [[nodiscard]] const std::vector<View*>& subviews() const { return mSubviews; }
    [[nodiscard]] Window* window() const { return mWindow; }

    /// The view's own layer, anchored at its bottom left. It does not mask to its bounds.
    /// Its transform changes what is seen, not where events land.
    [[nodiscard]] Layer& layer() { return mLayer; }
    [[nodiscard]] const Layer& layer() const { return mLayer; }

    /// In the superview's coordinates. The setters of a view act at once.
    [[nodiscard]] Rect frame() const { return mLayer.frame(); }
    void setFrame(const Rect& frame);
    /// The frame's size at the origin.
    [[nodiscard]] Rect bounds() const { return mLayer.bounds(); }
    /// The opacity of the view's layer. A transparent view still takes events; a hidden one does not.
    [[nodiscard]] double alpha() const { return mLayer.opacity(); }
    void setAlpha(double alpha);
    [[nodiscard]] bool isHidden() const { return mLayer.isHidden(); }
    void setHidden(bool hidden) { mLayer.setHidden(hidden); }

    /// Sets the alpha, and is seen to fade to it.
    void animateAlpha(double alpha, double duration = kDefaultDuration);
    /// Sets the frame to `to`, and is seen to slide there from the origin of `from`.
    void animateFrame(const Rect& from, const Rect& to, double duration, Easing easing);

    [[nodiscard]] Point convertFromWindow(Point point) const;
    [[nodiscard]] Point convertToWindow(Point point) const;
    /// The frontmost view under a point of this view's coordinates, or null.
    [[nodiscard]] View* hitTest(Point point);

    /// Has `draw` called again before the next frame.
    void setNeedsDisplay() { mLayer.setNeedsDisplay(); }
    /// Pixels per point of the window; 1 outside any.
    [[nodiscard]] double backingScale() const { return mLayer.contentsScale(); }

    /// Also shown over subviews that have none of their own.
    [[nodiscard]] const std::string& toolTip() const { return mToolTip; }
    void setToolTip(std::string toolTip) { mToolTip = std::move(toolTip); }
    /// The pointer is `cursor` over `rect`, in place of the rectangle set before.
    void setCursorRect(const Rect& rect, Cursor cursor);
    /// The pointer stays `cursor`, wherever it goes, until the mouse button is released.
    void holdCursor(Cursor cursor);
    /// Opens the menu with its top left at `point` and returns; the chosen action runs later.
    void popUpMenu(Menu menu, Point point);

    /// Draws beneath the sublayers and subviews. The picture is kept until `setNeedsDisplay`.
    virtual void draw(Context& context);

    // Events. Each of these passes the event to the superview, so an override that wants it passed
    // on calls the base. The view that is pressed gets the drags and the release, wherever they are.
    // The first click in an inactive window counts like any other.
    virtual void mouseDown(const MouseEvent& event);
    virtual void mouseDragged(const MouseEvent& event);
    virtual void mouseUp(const MouseEvent& event);
    virtual void scrollWheel(const ScrollEvent& event);
    /// Sent to the first responder, if no view took the key as an equivalent. True if it was used.
    virtual bool keyDown(const KeyEvent& event);
    virtual void flagsChanged(Modifiers modifiers);
    /// Asked on a secondary click.
    virtual std::optional<Menu> menuForEvent(const MouseEvent& event);

    /// Offered every key first, from the content view down. True if it was used.
    virtual bool performKeyEquivalent(const KeyEvent& event);
    /// Whether a click makes this view the first responder; no by default.
    [[nodiscard]] virtual bool acceptsFirstResponder() const { return false; }

    /// The view has entered a window or, if `window()` is null, left one.
    virtual void viewDidMoveToWindow() {}
    /// The window's scale has changed. Layers follow it by themselves.
    virtual void viewDidChangeBackingProperties() {}
    /// The window has become the key window, or has stopped being it.
    virtual void windowDidChangeKey(bool /*isKey*/) {}

private:
    friend class Window;

    void insertSubview(View& view, const View* before);
    void detach();
    void moveToWindow(Window* window);
    /// This view and all below it, parents first, in a form that survives changes to the tree.
    [[nodiscard]] std::vector<Weak<View>> subtree();

    Layer mLayer;
    View* mSuperview = nullptr;
    std::vector<View*> mSubviews;
    Window* mWindow = nullptr;
    std::string mToolTip;
    Rect mCursorRect;
    Cursor mCursor = Cursor::kArrow;
};

} // namespace qlm::ui
