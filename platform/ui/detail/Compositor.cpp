/*
 * Works out, frame by frame, which pixels of the window's picture have to be painted again.
 * runFrame first lets layers draw, then walks the tree with update, which refreshes the cached
 * placement and look of what has changed and collects boxes in mDamage. The pace that update
 * returns decides when the next frame comes, if at all. The root layer's cache points back to the
 * compositor, and the destructor clears that pointer, so the root must outlive it.
 */
#include "platform/ui/detail/Compositor.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DisplayLink.h"
#include "platform/ui/detail/LayerCache.h"

namespace qlm::ui {
namespace {

constexpr auto kTicksPerFrame = static_cast<uint64_t>(1 / DisplayLink::kRefreshRate / sys::kSecondsPerTick);
constexpr uint64_t kFramesPerSlowBeat = 3;

// Frames are counted on the monotonic clock and not per compositor, so all compositors share one
// grid.
uint64_t currentFrame() {
    return sys::monotonicTicks() / kTicksPerFrame;
}

double secondsUntil(uint64_t frame) {
    const uint64_t now = sys::monotonicTicks();
    // The ticks are unsigned: max turns a frame that has already begun into a wait of 0 instead of
    // a huge number.
    return static_cast<double>(std::max(frame * kTicksPerFrame, now) - now) * sys::kSecondsPerTick;
}

/// The pixels that `rect` touches, within `clip`.
QRect boxOf(const Rect& rect, const Transform& toPixels, const QRect& clip) {
    const QRectF pixels = toQt(toPixels).mapRect(toQt(rect));
    // Infinite or NaN coordinates cannot be turned into whole pixels, so they give an empty box.
    if (rect.isEmpty() || !std::isfinite(pixels.right() + pixels.bottom()))
        return {};
    // Clipped before rounding, to keep huge coordinates within the range of int. Rounding goes
    // outwards: 10.2 to 12.5 covers pixels 10, 11 and 12.
    return pixels.intersected(clip).toAlignedRect() & clip;
}

/// Whether the two differ in more than where and how strongly the layer is shown.
bool looksDifferent(const LayerState& a, const LayerState& b) {
    // Position, transform, opacity and shadowOpacity are left out; a change in those alone does
    // not call for updateLook.
    return a.bounds != b.bounds || a.cornerRadius != b.cornerRadius ||
           a.backgroundColor != b.backgroundColor || a.borderColor != b.borderColor ||
           a.borderWidth != b.borderWidth || a.strokeColor != b.strokeColor || a.dashPhase != b.dashPhase;
}

} // namespace

Compositor::Compositor(Layer& root, double scale, std::function<void()> onDamage)
    : mRoot(root), mOnDamage(std::move(onDamage)) {
    mRoot.mCache->compositor = this;
    setScale(scale);
}

Compositor::~Compositor() {
    mRoot.mCache->compositor = nullptr;
}

void Compositor::setScale(double scale) {
    mScale = scale;
    mPicture = QImage(pixelsFor(mRoot.bounds().size(), scale), QImage::Format_RGB32);
    // A new QImage has undefined contents, so all of it counts as damaged.
    mDamage = {mPicture.rect()};
    mRoot.markChanged();
}

void Compositor::requestFrame() {
    // Many requests lead to one frame. If the last frame is long past, the wait is 0.
    if (!std::exchange(mFrameRequested, true))
        mNextFrame = sys::callAfter(secondsUntil(mLastFrame + 1), [this] { runFrame(); });
}

void Compositor::runFrame() {
    const uint64_t frame = currentFrame();
    // True when a multiple of 3 has been reached since the last frame: from 8 to 9 it is (2
    // against 3), from 9 to 10 it is not.
    mIsSlowBeat = frame / kFramesPerSlowBeat != mLastFrame / kFramesPerSlowBeat;
    mLastFrame = frame;

    // What changes while layers draw belongs to this frame and asks for no other.
    mFrameRequested = true;
    displayLayers();
    mFrameRequested = false;
    // This frame may have been run early by hand, and then takes the place of the one that was
    // pending.
    mNextFrame.cancel();

    const Pace pace = update(mRoot, {pointsToPixels(mRoot.bounds(), mScale), mPicture.rect(), false});
    if (pace == Pace::kEveryFrame) {
        requestFrame();
    } else if (pace == Pace::kSlow) {
        // The next multiple of 3: from frame 10 that is 12. mFrameRequested stays false, so a
        // change in the meantime can still ask for an earlier frame.
        const uint64_t nextBeat = (frame / kFramesPerSlowBeat + 1) * kFramesPerSlowBeat;
        mNextFrame = sys::callAfter(secondsUntil(nextBeat), [this] { runFrame(); });
    }
    if (!mDamage.empty())
        mOnDamage();
}

/// Boxes that overlap are merged, so that no pixel is painted twice.
void Compositor::damage(QRect box) {
    box &= mPicture.rect();
    if (box.isEmpty())
        return;
    const auto overlaps = [&box](const QRect& other) { return box.intersects(other); };
    // Searches from the start after each merge, since the grown box may now touch boxes that it
    // missed before.
    for (auto other = std::ranges::find_if(mDamage, overlaps); other != mDamage.end();
         other = std::ranges::find_if(mDamage, overlaps)) {
        box |= *other;
        mDamage.erase(other);
    }
    mDamage.push_back(box);
}

/// Drawers are the only foreign code in a frame. They run before the tree is walked in earnest,
/// so they are free to change it.
void Compositor::displayLayers() {
    // Weak, because one drawer may destroy a layer that is still waiting its turn.
    std::vector<Weak<Layer>> layers;
    collectUndisplayed(mRoot, false, layers);
    for (const Weak<Layer>& layer : layers)
        if (layer)
            layer->displayIfNeeded();
    for (const Weak<Layer>& layer : layers)
        if (layer)
            layer->mCache->wasShown = true;
}

void Compositor::collectUndisplayed(Layer& layer, bool aboveChanged, std::vector<Weak<Layer>>& found) const {
    const LayerCache& cache = *layer.mCache;
    if (layer.mHidden)
        return;
    // A picture made for another scale does not count.
    if (cache.pictureScale != mScale || !cache.wasShown)
        found.emplace_back(&layer);
    // Subtrees at rest are skipped, so a change deep down is found only if the layers above it are
    // changed or marked busyBelow.
    if (aboveChanged || cache.changed || cache.busyBelow)
        for (Layer* sublayer : layer.mSublayers)
            collectUndisplayed(*sublayer, aboveChanged || cache.changed, found);
}

Pace Compositor::update(Layer& layer, const Place& place) {
    LayerCache& cache = *layer.mCache;
    const Pace ownPace = layer.mHidden ? Pace::kStill : layer.mAnimator->pace();
    const bool moves = ownPace == Pace::kEveryFrame || (ownPace == Pace::kSlow && mIsSlowBeat);
    // The exchange stands first, so that short-circuiting cannot leave the flag set for the next
    // frame.
    const bool changed = std::exchange(cache.changed, false) || place.moved || moves;
    // A layer that has asked to be drawn again while the others drew gets the next frame.
    const bool awaitsDisplay = !layer.mHidden && cache.pictureScale != mScale;
    const Pace pace = awaitsDisplay ? Pace::kEveryFrame : ownPace;
    // Nothing below is running either, so the layer's own pace speaks for its whole subtree.
    if (!changed && !cache.busyBelow)
        return pace;

    const QRect oldBox = cache.treeBox;
    if (changed)
        updateOwn(layer, place);

    Pace paceBelow = Pace::kStill;
    cache.treeBox = cache.ownBox;
    // The sublayers of a transparent layer are not visited. Once its opacity rises, the layer
    // itself has changed and passes that down as `moved`, which brings them up to date.
    if (!layer.mHidden && cache.shown.opacity > 0) {
        const QRect clip =
            layer.mMasksToBounds ? boxOf(cache.shown.bounds, cache.toPixels, place.clip) : place.clip;
        for (Layer* sublayer : layer.mSublayers) {
            paceBelow = std::max(paceBelow, update(*sublayer, {cache.toPixels, clip, changed}));
            cache.treeBox |= sublayer->mCache->treeBox;
        }
        cache.treeBox &= clip;
    }
    cache.busyBelow = paceBelow != Pace::kStill;

    // Only the topmost changed layer reports damage. Its tree box takes in the layers below, and
    // the old box is needed to wipe what was there before.
    if (changed && !place.moved) {
        damage(oldBox);
        damage(cache.treeBox);
    }
    return std::max(pace, paceBelow);
}

void Compositor::updateOwn(Layer& layer, const Place& place) const {
    LayerCache& cache = *layer.mCache;
    const LayerState shown = layer.presentation();
    // Accumulates, because an invisible layer returns before updateLook and must remember the
    // change until it is seen.
    cache.lookChanged = cache.lookChanged || looksDifferent(shown, cache.shown);
    cache.shown = shown;
    cache.toPixels = layer.toSuperlayer(shown).then(place.toPixels);
    cache.ownBox = {};
    // Written as a negation so that a NaN opacity counts as invisible, in agreement with the test
    // in update.
    if (layer.mHidden || !(shown.opacity > 0))
        return;

    if (std::exchange(cache.lookChanged, false))
        updateLook(layer);
    const bool castsShadow = shown.shadowOpacity > 0;
    // The shadow is made only when one is first cast, and reused for as long as the cache holds
    // it.
    if (castsShadow && !cache.shadow)
        updateShadow(layer, mScale);
    cache.ownBox = boxOf(castsShadow ? cache.shadowExtent : cache.extent, cache.toPixels, place.clip);
}

} // namespace qlm::ui
