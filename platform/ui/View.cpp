/*
 * Keeps a tree of views and a tree of layers in step, and routes events through the views. Changes
 * to the tree go through insertSubview and detach, which alter both trees, and then moveToWindow,
 * which passes the new window down the subtree. Input finds its view by hitTest and, unless an
 * override takes it, climbs through the superviews. Handlers may change the tree or destroy views,
 * so walks that call them run over lists of weak references.
 */
#include "platform/ui/View.h"

#include <algorithm>

#include "platform/ui/Window.h"
#include "platform/ui/detail/Animator.h"

namespace qlm::ui {

View::View(const Rect& frame) {
    // With this anchor the layer's position is the frame's origin, which animateFrame relies on
    // when it glides kPosition.
    mLayer.setAnchor({0, 0});
    mLayer.setFrame(frame);
    mLayer.setDrawer([this](Context& context) { draw(context); });
}

View::~View() {
    // First, so that weak references to this view already read null while the steps below call out
    // to the window.
    expire();
    removeFromSuperview();
    // A bare detach is enough, as these views have lost their window by now. Each detach takes the
    // view out of mSubviews, which ends the loop.
    while (!mSubviews.empty())
        mSubviews.back()->detach();
}

void View::addSubview(View& view) {
    insertSubview(view, nullptr);
}

void View::addSubviewBelow(View& view, const View* sibling) {
    // Before the front is looked up: otherwise a view that is already the front one would be
    // placed below itself, and end up on top.
    view.detach();
    insertSubview(view, sibling || mSubviews.empty() ? sibling : mSubviews.front());
}

void View::removeFromSuperview() {
    if (!mSuperview)
        return;
    detach();
    moveToWindow(nullptr);
}

void View::insertSubview(View& view, const View* before) {
    view.detach();
    // A null `before` is not found, so the place is the end, which is the top.
    mSubviews.insert(std::ranges::find(mSubviews, before), &view);
    view.mSuperview = this;
    const std::vector<Layer*>& layers = mLayer.sublayers();
    const auto place = std::ranges::find(layers, before ? &before->mLayer : nullptr);
    // Plain sublayers share this list, so the two indexes can differ: with layers x, v1, y, v2,
    // going before v2 is index 1 among the subviews but 3 here.
    mLayer.insertSublayer(view.mLayer, place - layers.begin());
    view.moveToWindow(mWindow);
}

void View::detach() {
    if (mSuperview)
        std::erase(std::exchange(mSuperview, nullptr)->mSubviews, this);
    mLayer.removeFromSuperlayer();
}

/// The whole subtree is moved before any of it is told.
void View::moveToWindow(Window* window) {
    if (window == mWindow)
        return;
    const std::vector<Weak<View>> views = subtree();
    const auto move = [window](View& view) {
        // A view that was moved already finds `left == window` and reports nothing, so visiting
        // this view twice does no harm.
        if (Window* left = std::exchange(view.mWindow, window); left && left != window)
            left->viewDidLeave(view);
    };
    // A view that is being destroyed is already missing from its own subtree.
    move(*this);
    for (const Weak<View>& view : views)
        if (view)
            move(*view);
    // An earlier handler may have destroyed a view or moved it elsewhere, and such a view is
    // skipped.
    for (const Weak<View>& view : views)
        if (view && view->mWindow == window)
            view->viewDidMoveToWindow();
}

std::vector<Weak<View>> View::subtree() {
    std::vector<View*> views{this};
    // Goes by index because the vector grows, and may reallocate, during the walk.
    for (size_t i = 0; i < views.size(); ++i) {
        const View& parent = *views[i];
        views.insert(views.end(), parent.mSubviews.begin(), parent.mSubviews.end());
    }
    return {views.begin(), views.end()};
}

void View::setFrame(const Rect& frame) {
    const Transaction atOnce(kNoAnimation);
    mLayer.setFrame(frame);
}

void View::setAlpha(double alpha) {
    const Transaction atOnce(kNoAnimation);
    mLayer.setOpacity(alpha);
}

void View::animateAlpha(double alpha, double duration) {
    if (alpha == this->alpha())
        return;
    // Read before setAlpha overwrites the stored value. A fade that is reversed while it shows 0.4
    // starts again from 0.4, without a jump.
    const Animation::Value from = mLayer.mAnimator->glidingValue(Property::kOpacity);
    setAlpha(alpha);
    mLayer.mAnimator->glide({Property::kOpacity, from, alpha, duration, Easing::kDefault});
}

void View::animateFrame(const Rect& from, const Rect& to, double duration, Easing easing) {
    // The size changes at once; only the origin glides.
    setFrame(to);
    mLayer.mAnimator->glide({Property::kPosition, from.origin(), to.origin(), duration, easing});
}

Point View::convertFromWindow(Point point) const {
    // The origin converted to the window is this view's offset: at (10, 5) in a superview at (100,
    // 50) it is (110, 55), so window point (115, 60) becomes (5, 5).
    return point - convertToWindow({});
}

Point View::convertToWindow(Point point) const {
    const Point inSuperview = point + frame().origin();
    return mSuperview ? mSuperview->convertToWindow(inSuperview) : inSuperview;
}

View* View::hitTest(Point point) {
    // Tested before the subviews, so the part of a subview that sticks out of these bounds gets no
    // events.
    if (isHidden() || !bounds().contains(point))
        return nullptr;
    for (auto subview = mSubviews.rbegin(); subview != mSubviews.rend(); ++subview)
        if (View* hit = (*subview)->hitTest(point - (*subview)->frame().origin()))
            return hit;
    return this;
}

void View::setCursorRect(const Rect& rect, Cursor cursor) {
    mCursorRect = rect;
    mCursor = cursor;
    if (mWindow)
        mWindow->updateCursor();
}

void View::holdCursor(Cursor cursor) {
    if (mWindow)
        mWindow->setCursor(cursor);
}

void View::popUpMenu(Menu menu, Point point) {
    if (mWindow)
        mWindow->popUpMenu(std::move(menu), *this, convertToWindow(point));
}

void View::draw(Context& /*context*/) {}

void View::mouseDown(const MouseEvent& event) {
    if (mSuperview)
        mSuperview->mouseDown(event);
}

void View::mouseDragged(const MouseEvent& event) {
    if (mSuperview)
        mSuperview->mouseDragged(event);
}

void View::mouseUp(const MouseEvent& event) {
    if (mSuperview)
        mSuperview->mouseUp(event);
}

void View::scrollWheel(const ScrollEvent& event) {
    if (mSuperview)
        mSuperview->scrollWheel(event);
}

bool View::keyDown(const KeyEvent& event) {
    return mSuperview && mSuperview->keyDown(event);
}

void View::flagsChanged(Modifiers modifiers) {
    if (mSuperview)
        mSuperview->flagsChanged(modifiers);
}

std::optional<Menu> View::menuForEvent(const MouseEvent& event) {
    return mSuperview ? mSuperview->menuForEvent(event) : std::nullopt;
}

bool View::performKeyEquivalent(const KeyEvent& event) {
    // A handler may change mSubviews or destroy this view, so the loop uses only this local copy.
    const std::vector<Weak<View>> frontToBack(mSubviews.rbegin(), mSubviews.rend());
    return std::ranges::any_of(frontToBack, [&](const Weak<View>& view) {
        return view && !view->isHidden() && view->performKeyEquivalent(event);
    });
}

} // namespace qlm::ui
