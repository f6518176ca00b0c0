#pragma once

#include "externals/Native-UI/controls/QLMSymbolButton.h"

namespace qlm {

class QLMConfig;
class QLMDrawerView;

class QLMDrawerViewDelegate {
public:
    /// Asked before the drawer toggles to `visible`. False leaves the drawer as it is.
    virtual bool canDrawerView(QLMDrawerView& /*drawer*/, bool /*visible*/) { return true; }

protected:
    ~QLMDrawerViewDelegate() = default;
};

/// The two shrunken views that are seen through a drawer: the main controls above, the advanced ones below.
enum class QLMDrawerMiniature { kUpper = 1, kLower = 2 };

class QLMDrawerMiniatureDelegate {
public:
    virtual void didTapMiniature(QLMDrawerView& drawer, QLMDrawerMiniature miniature) = 0;

protected:
    ~QLMDrawerMiniatureDelegate() = default;
};

/// A panel that slides in from the left to cover its frame, and out again. It passes presses on to its
/// superview and swallows all other mouse input.
class QLMDrawerView : public ui::View {
public:
    /// `frame` is where it lies when shown. The configuration must outlive the drawer.
    QLMDrawerView(const ui::Rect& frame, const QLMConfig& config, bool visible);

    [[nodiscard]] const QLMConfig& config() const { return mConfig; }
    /// Not owned; may be null.
    void setDelegate(QLMDrawerViewDelegate* delegate) { mDelegate = delegate; }
    /// The button that is selected while the drawer shows. Not owned; may be null.
    [[nodiscard]] QLMSymbolButton* toggle() const { return mToggle.get(); }
    void setToggle(QLMSymbolButton* toggle) { mToggle = toggle; }
    /// Whether `setVisibility` slides, as it does at first, or jumps.
    void setAnimatesVisibility(bool animates) { mAnimatesVisibility = animates; }
    /// At first the drawer is transparent.
    void setDrawsPatternedBackground(bool draws);

    /// True from the moment it starts to come in until it starts to go out.
    [[nodiscard]] bool visible() const { return mVisible; }
    /// Shows or hides it, if the delegate agrees.
    void toggleVisibility();
    void setVisibility(bool visible);

    // For an owner that animates the drawer itself: the flag alone, and the frame alone.
    void setVisible(bool visible) { mVisible = visible; }
    void shiftIntoView() { setFrame(frameWhen(true)); }
    void shiftOutOfView() { setFrame(frameWhen(false)); }

    void draw(ui::Context& context) override;
    void mouseDragged(const ui::MouseEvent& /*event*/) override {}
    void mouseUp(const ui::MouseEvent& /*event*/) override {}
    void scrollWheel(const ui::ScrollEvent& /*event*/) override {}

private:
    [[nodiscard]] ui::Rect frameWhen(bool visible) const;

    const QLMConfig& mConfig;
    const ui::Rect mOriginalFrame;
    QLMDrawerViewDelegate* mDelegate = nullptr;
    ui::Weak<QLMSymbolButton> mToggle;
    bool mVisible;
    bool mAnimatesVisibility = true;
    bool mDrawsPatternedBackground = false;
};

} // namespace qlm
