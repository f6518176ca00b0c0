/*
 * Moves a panel between its original frame and a place one width to the left. `toggleVisibility`
 * asks the delegate and then calls `setVisibility`, which updates the flag and the button before
 * it moves the frame.
 */
#include "externals/Native-UI/controls/QLMDrawerView.h"

#include "externals/Native-UI/controls/QLMUITheme.h"

namespace qlm {

namespace {

constexpr double kSlideSeconds = 0.25;

} // namespace

QLMDrawerView::QLMDrawerView(const ui::Rect& frame, const QLMConfig& config, bool visible)
    : mConfig(config), mOriginalFrame(frame), mVisible(visible) {
    setFrame(frameWhen(visible));
}

ui::Rect QLMDrawerView::frameWhen(bool visible) const {
    return visible ? mOriginalFrame : mOriginalFrame.offset(-mOriginalFrame.width, 0);
}

void QLMDrawerView::toggleVisibility() {
    // No delegate counts as consent. `setVisibility` called directly does not ask.
    if (!mDelegate || mDelegate->canDrawerView(*this, !mVisible))
        setVisibility(!mVisible);
}

void QLMDrawerView::setVisibility(bool visible) {
    mVisible = visible;
    if (mToggle)
        mToggle->setSelected(visible);
    const ui::Rect target = frameWhen(visible);
    // The slide starts from the opposite resting place, not from the current frame. If the drawer
    // already lies at its target, nothing is animated.
    if (mAnimatesVisibility && frame() != target)
        animateFrame(frameWhen(!visible), target, kSlideSeconds, ui::Easing::kEaseIn);
    else
        setFrame(target);
}

void QLMDrawerView::setDrawsPatternedBackground(bool draws) {
    mDrawsPatternedBackground = draws;
    setNeedsDisplay();
}

void QLMDrawerView::draw(ui::Context& context) {
    if (mDrawsPatternedBackground)
        context.fillRect(bounds(), QLMUITheme::theme().backgroundPattern);
}

} // namespace qlm
