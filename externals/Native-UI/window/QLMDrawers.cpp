/*
 * Opens and closes two drawers over a main view and sees that they take turns. A request ends in
 * toggleVisibility on a drawer, whose delegate call canDrawerView brings back the main view and,
 * for the presets drawer, performs the whole move with layer transforms and fades. Closing that
 * drawer is complete only in presetsDidClose, when its fade has ended. A request for the advanced
 * drawer made before then is kept in mAdvancedIsWaiting and carried out there.
 */
#include "externals/Native-UI/window/QLMDrawers.h"

#include "externals/Native-UI/model/QLMConfig.h"
#include "platform/system/RunLoop.h"
#include "platform/ui/Window.h"

#include <cmath>

namespace qlm {
namespace {

// Seconds
constexpr double kUntilCovered = 0.3;
constexpr double kShrinkTime = 0.2;
constexpr double kGrowTime = 0.25;
constexpr double kFadeInTime = 0.25;
// Longer than kGrowTime, so the growing view has arrived when the end of this fade resets the
// transforms.
constexpr double kFadeOutTime = 0.3;

/// Half size, in the top or the bottom right quarter of the view's own frame.
ui::Transform miniature(const ui::View& view, QLMDrawerMiniature place) {
    const ui::Rect bounds = view.bounds();
    // y runs upwards, so the upper place is the one with an offset. In a view of 800 by 601 it
    // starts at (400, 300) and the lower one at (400, 0); floor keeps both on whole units.
    const double y = place == QLMDrawerMiniature::kUpper ? std::floor(bounds.height / 2) : 0;
    return ui::Transform::scale(0.5, 0.5).then(ui::Transform::translation(std::floor(bounds.width / 2), y));
}

void animateTransform(ui::View& view, const ui::Transform& to, double duration) {
    // Read before the new transform is set, or the animation would start where it ends.
    const ui::Transform from = view.layer().transform();
    view.layer().setTransform(to);
    view.layer().addAnimation("transform",
                              {ui::Property::kTransform, from, to, duration, ui::Easing::kEaseOut});
}

void fadeIn(ui::View& view) {
    view.layer().addAnimation("fadeIn",
                              {ui::Property::kOpacity, 0.0, 1.0, kFadeInTime, ui::Easing::kEaseOut});
}

void fadeOut(ui::View& view, std::function<void(bool)> completion = {}) {
    // The view stays transparent once the animation is over, until openPresets or presetsDidClose
    // sets its alpha back to 1.
    view.setAlpha(0);
    view.layer().addAnimation("fadeOut", {.property = ui::Property::kOpacity,
                                          .from = 1.0,
                                          .to = 0.0,
                                          .duration = kFadeOutTime,
                                          .easing = ui::Easing::kEaseOut,
                                          .completion = std::move(completion)});
}

} // namespace

QLMDrawers::QLMDrawers(ui::View& root, const QLMConfig& config, ui::View& mainView, ui::View* advancedView,
                       std::function<void()> willOpen)
    : mRoot(root), mMainView(mainView), mWillOpen(std::move(willOpen)) {
    if (advancedView) {
        mAdvanced = std::make_unique<QLMDrawerView>(mainView.frame(), config, false);
        mAdvanced->addSubview(*advancedView);
        mAdvanced->setDelegate(this);
        root.addSubview(*mAdvanced);
    }
    if (config.presets()) {
        mPresets = std::make_unique<QLMPresetsDrawer>(mainView.frame(), config, false);
        mPresets->setDelegate(this);
        mPresets->setMiniatureDelegate(this);
        // openPresets and closePresets animate this drawer themselves.
        mPresets->setAnimatesVisibility(false);
        root.addSubview(*mPresets);
    }
}

bool QLMDrawers::toggleDrawer(QLMDrawerView* drawer) {
    if (!drawer)
        return false;
    if (drawer->visible()) {
        drawer->toggleVisibility();
    } else if (drawer == advanced() && mPresets && mPresets->frame() == mMainView.frame()) {
        // The presets drawer is open, or still fading.
        mAdvancedIsWaiting = true;
        if (mPresets->visible())
            mPresets->toggleVisibility();
    } else {
        hideVisibleDrawersPresenting(drawer);
    }
    return true;
}

bool QLMDrawers::hideVisibleDrawersPresenting(QLMDrawerView* drawer) {
    QLMDrawerView* toHide = nullptr;
    if (isAdvancedVisible() && !drawer) // The presets drawer shrinks it instead.
        toHide = advanced();
    else if (isPresetsVisible() && drawer != presets())
        toHide = presets();
    if (toHide)
        toHide->toggleVisibility();

    if (drawer && !drawer->visible()) {
        mWillOpen();
        drawer->toggleVisibility();
    }
    return toHide != nullptr;
}

/// Every move of a drawer passes through here, so the main view cannot be left hidden.
bool QLMDrawers::canDrawerView(QLMDrawerView& drawer, bool visible) {
    // Also cancels a hide still pending from an opening less than 0.3 seconds ago, which would
    // otherwise strike after the drawer had been closed again.
    showMainView();
    if (&drawer == presets()) {
        const ui::Transaction immediately(ui::kNoAnimation);
        for (ui::View* view : stage())
            view->layer().removeAllAnimations();
        visible ? openPresets() : closePresets();
        return false;
    }
    if (visible)
        mHideMainView = sys::callAfter(kUntilCovered, [this] { mMainView.setHidden(true); });
    return true;
}

void QLMDrawers::didTapMiniature(QLMDrawerView&, QLMDrawerMiniature miniature) {
    if (miniature == QLMDrawerMiniature::kUpper)
        hideVisibleDrawersPresenting(nullptr);
    else
        toggleDrawer(advanced());
}

void QLMDrawers::showMainView() {
    mHideMainView.cancel();
    mMainView.setHidden(false);
}

std::vector<ui::View*> QLMDrawers::stage() const {
    std::vector<ui::View*> views{&mMainView, advanced(), presets()};
    std::erase(views, nullptr);
    return views;
}

/// The view that was showing shrinks into its place; the other fades in at its own.
void QLMDrawers::openPresets() {
    const auto shrink = [](ui::View& view, QLMDrawerMiniature place, bool wasShowing) {
        if (wasShowing)
            return animateTransform(view, miniature(view, place), kShrinkTime);
        view.layer().setTransform(miniature(view, place));
        fadeIn(view);
    };

    // A request may be left over from a close that was cut short; it would make the next close
    // grow the wrong view.
    mAdvancedIsWaiting = false;
    for (ui::View* view : stage())
        view->setAlpha(1);

    shrink(mMainView, QLMDrawerMiniature::kUpper, !isAdvancedVisible());
    if (mAdvanced) {
        mAdvanced->shiftIntoView();
        shrink(*mAdvanced, QLMDrawerMiniature::kLower, mAdvanced->visible());
        // Comes after both tests of visibility above, which decide what shrinks and what fades in.
        mAdvanced->setVisible(false);
        if (QLMSymbolButton* gear = mAdvanced->toggle())
            gear->setSelected(false);
    }
    mPresets->setVisible(true);
    mPresets->shiftIntoView();
    fadeIn(*mPresets);
}

void QLMDrawers::closePresets() {
    mPresets->setVisible(false);
    ui::View* growing = &mMainView;
    ui::View* fading = advanced();
    // advanced() is not null here, since toggleDrawer sets the flag only for an advanced drawer
    // that exists.
    if (mAdvancedIsWaiting)
        std::swap(growing, fading);

    animateTransform(*growing, {}, kGrowTime);
    if (fading)
        fadeOut(*fading);
    // A fade interrupted by a reopening must not shift the drawer away, so only a finished one
    // counts.
    fadeOut(*mPresets, [this](bool finished) {
        if (finished)
            presetsDidClose();
    });
    if (ui::Window* window = mRoot.window())
        window->makeFirstResponder(&mRoot);
}

void QLMDrawers::presetsDidClose() {
    // Has to precede the toggleDrawer below, which would take a drawer still at the main view's
    // frame for one that is fading and merely wait again.
    mPresets->shiftOutOfView();
    if (mAdvanced && !mAdvancedIsWaiting)
        mAdvanced->shiftOutOfView();
    {
        // The scope ends before toggleDrawer, so the advanced drawer's own opening does not fall
        // under kNoAnimation.
        const ui::Transaction immediately(ui::kNoAnimation);
        for (ui::View* view : stage()) {
            view->layer().setTransform({});
            view->setAlpha(1);
        }
    }
    if (std::exchange(mAdvancedIsWaiting, false))
        toggleDrawer(advanced());
}

} // namespace qlm
