/*
 * Keeps a tree of layers and turns changes to them into requests for a new frame. Animatable
 * values go through `change`, which picks between a jump and a glide; other setters call
 * `markChanged`, or `contentChanged` where the look itself differs. The compositor is found by
 * climbing to the topmost layer, whose cache points to it. Drawn content is made late: a
 * `pictureScale` of 0 in the cache tells `displayIfNeeded` to run the drawer again.
 */
#include "platform/ui/Layer.h"

#include <algorithm>

#include "platform/ui/detail/Compositor.h"
#include "platform/ui/detail/LayerCache.h"

namespace qlm::ui {

Layer::Layer() : mAnimator(std::make_unique<Animator>(*this)), mCache(std::make_unique<LayerCache>()) {}

Layer::~Layer() {
    // Done while the cache still exists, as leaving the tree reads the area to repaint from it.
    // The sublayers live on, and would otherwise point to a destroyed layer.
    removeFromSuperlayer();
    for (Layer* sublayer : mSublayers)
        sublayer->mSuperlayer = nullptr;
}

void Layer::addSublayer(Layer& layer) {
    insertSublayer(layer, mSublayers.size());
}

void Layer::insertSublayer(Layer& layer, size_t index) {
    // Leaving first shortens the list if the layer is already in it. Adding one of three sublayers
    // again asks for index 3, which is then clamped to 2, the new end.
    layer.removeFromSuperlayer();
    mSublayers.insert(mSublayers.begin() + static_cast<ptrdiff_t>(std::min(index, mSublayers.size())),
                      &layer);
    layer.mSuperlayer = this;
    // The box describes the place the layer has left, and a later removal would damage that area.
    layer.mCache->treeBox = {};
    layer.markChanged();
}

void Layer::removeFromSuperlayer() {
    if (!mSuperlayer)
        return;
    // Marking and damaging both climb through `mSuperlayer`, so the link is cut last.
    markChanged();
    if (Compositor* shownBy = compositor())
        shownBy->damage(mCache->treeBox);
    std::erase(mSuperlayer->mSublayers, this);
    mSuperlayer = nullptr;
}

void Layer::setBounds(const Rect& bounds) {
    // The picture was drawn for the old bounds. The comparison has to come before `change`, which
    // overwrites them.
    if (bounds != mState.bounds)
        mCache->pictureScale = 0;
    change(Property::kBounds, bounds);
}

void Layer::setPosition(Point position) {
    change(Property::kPosition, position);
}

Rect Layer::frame() const {
    const Size size = mState.bounds.size();
    return Rect::at(mState.position - Point{mAnchor.x * size.width, mAnchor.y * size.height}, size);
}

void Layer::setFrame(const Rect& frame) {
    // Only the size follows the frame; the bounds keep their origin, and with it the coordinates
    // in which sublayers are placed.
    setBounds(Rect::at(mState.bounds.origin(), frame.size()));
    setPosition(frame.origin() + Point{mAnchor.x * frame.width, mAnchor.y * frame.height});
}

void Layer::setAnchor(Point anchor) {
    if (std::exchange(mAnchor, anchor) != anchor)
        markChanged();
}

void Layer::setTransform(const Transform& transform) {
    change(Property::kTransform, transform);
}

Point Layer::convertFrom(const Layer& other, Point point) const {
    // Goes up from the other layer to the root and down into this one, by the values that were set
    // and not those on screen.
    return other.toRoot().then(toRoot().inverted()).apply(point);
}

void Layer::setOpacity(double opacity) {
    change(Property::kOpacity, opacity);
}

void Layer::setHidden(bool hidden) {
    if (std::exchange(mHidden, hidden) != hidden)
        markChanged();
}

void Layer::setMasksToBounds(bool masks) {
    if (std::exchange(mMasksToBounds, masks) != masks)
        markChanged();
}

void Layer::setCornerRadius(double radius) {
    change(Property::kCornerRadius, radius);
}

Paint Layer::background() const {
    return mPattern ? Paint::tiled(mPattern) : Paint(mState.backgroundColor);
}

void Layer::setBackground(const Paint& paint) {
    if (std::exchange(mPattern, paint.pattern) != paint.pattern)
        contentChanged();
    // A pattern lies outside the animatable state, so the colour turns clear while there is one.
    change(Property::kBackgroundColor, paint.pattern ? Color::clear() : paint.color);
}

void Layer::setBorderColor(Color color) {
    change(Property::kBorderColor, color);
}

void Layer::setBorderWidth(double width) {
    change(Property::kBorderWidth, width);
}

void Layer::setShadow(const Shadow& shadow) {
    if (std::exchange(mShadow, shadow) != shadow)
        contentChanged();
}

void Layer::setShadowOpacity(double opacity) {
    change(Property::kShadowOpacity, opacity);
}

void Layer::setDrawer(std::function<void(Context&)> drawer) {
    mDrawer = std::move(drawer);
    setNeedsDisplay();
}

void Layer::setNeedsDisplay() {
    mCache->pictureScale = 0;
    markChanged();
}

void Layer::displayIfNeeded() {
    const double scale = contentsScale();
    // The scale is stored before drawing, so that a drawer which calls `setNeedsDisplay` puts back
    // the 0 and gets another run.
    if (std::exchange(mCache->pictureScale, scale) == scale)
        return;
    const Weak<Layer> self(this);
    Image picture = mState.bounds.isEmpty() ? Image() : display(scale);
    // The drawer may have destroyed the layer, and then no member may be touched.
    if (!self)
        return;
    mCache->picture = std::move(picture);
    contentChanged();
}

double Layer::contentsScale() const {
    const Compositor* shownBy = compositor();
    return shownBy ? shownBy->scale() : 1;
}

void Layer::addAnimation(const std::string& key, Animation animation) {
    mAnimator->add(key, std::move(animation));
}

void Layer::removeAnimation(std::string_view key) {
    mAnimator->remove(key);
}

void Layer::removeAllAnimations() {
    mAnimator->removeAll();
}

const Animation* Layer::animation(std::string_view key) const {
    return mAnimator->find(key);
}

LayerState Layer::presentation() const {
    return mAnimator->presentation();
}

void Layer::change(Property property, const Animation::Value& value) {
    const double duration = Transaction::currentDuration();
    const bool glides = duration > 0 && mCache->wasShown && compositor();
    // This comes before the comparison below, so setting the present value without a duration
    // still ends a glide towards it. With a duration, that glide runs on.
    if (!glides)
        mAnimator->stopGlide(property);
    if (valueOf(mState, property) == value)
        return;
    // The glide is set up while `mState` still holds the old value; `assign` then stores the new
    // one at once, for the getters to answer.
    if (glides)
        mAnimator->glide({property, mAnimator->glidingValue(property), value, duration, Easing::kDefault});
    assign(mState, property, value);
    markChanged();
}

void Layer::contentChanged() {
    mCache->lookChanged = true;
    markChanged();
}

Image Layer::display(double pixelsPerPoint) {
    Context context(mState.bounds, pixelsPerPoint);
    // A copy, which outlasts a drawer that replaces itself or destroys the layer.
    if (const auto drawer = mDrawer)
        drawer(context);
    return context.finish();
}

std::vector<Shape> Layer::shapes(const LayerState& /*shown*/) const {
    return {};
}

Transform Layer::toSuperlayer(const LayerState& state) const {
    const Rect& box = state.bounds;
    // Brings the anchor to the origin, transforms about it and moves it to the position. For
    // bounds of 20 by 10 at (0, 0), a centred anchor, scale 2 and position (50, 50), the corner
    // (0, 0) goes to (-10, -5), (-20, -10) and finally (30, 40).
    return Transform::translation(-box.x - mAnchor.x * box.width, -box.y - mAnchor.y * box.height)
        .then(state.transform)
        .then(Transform::translation(state.position.x, state.position.y));
}

Transform Layer::toRoot() const {
    // The topmost layer adds no transform of its own: its inner coordinates are the root's.
    return mSuperlayer ? toSuperlayer(mState).then(mSuperlayer->toRoot()) : Transform{};
}

Compositor* Layer::compositor() const {
    return mSuperlayer ? mSuperlayer->compositor() : mCache->compositor;
}

void Layer::markChanged() {
    mCache->changed = true;
    for (Layer* above = mSuperlayer; above; above = above->mSuperlayer)
        above->mCache->busyBelow = true;
    if (Compositor* shownBy = compositor())
        shownBy->requestFrame();
}

} // namespace qlm::ui
