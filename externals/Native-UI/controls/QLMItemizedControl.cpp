/*
 * Adds a dropdown mark and a popup menu to the cycle control. A press on the pill, or Up or Down,
 * builds a fresh menu from the parameter's titles, and choosing an item sets its index as the
 * value, reports the change and plays the pulse. Each typesetting of the text puts the mark back
 * at the right end of the pill.
 */
#include "externals/Native-UI/controls/QLMItemizedControl.h"

#include "externals/Native-UI/controls/QLMGlyphs.h"
#include "platform/system/RunLoop.h"

namespace qlm {

namespace {

constexpr double kMarkSize = 12;
constexpr double kMarkOpacity = 0.3;
constexpr double kMarkWidth = 22;
constexpr double kMarkDrop = 4;
constexpr double kMarkNudge = 4;
/// What the pill grows by to hold the mark. The text moves left by half of it.
constexpr double kMarkRoom = 10;
constexpr double kTextMargin = 6;

/// How far outside the pill a click still opens the menu.
constexpr ui::Size kPillReach{2, 6};
/// Lets the press finish before the menu takes the mouse.
constexpr double kPopupDelaySeconds = 0.01;
/// From the middle of the control to the menu's top left.
constexpr ui::Point kMenuOffset{-34, -40};

} // namespace

void QLMItemizedControl::build() {
    QLMCycleControl::build();
    const ui::Color color = hasColoredPill() ? ui::Color::white() : parameter().color;
    mDropdown.setText(attributedStringForTriangle(glyph::kDropdown, color, kMarkSize));
    mDropdown.setOpacity(kMarkOpacity);
    layer().addSublayer(mDropdown);
    mMaxWidth += kMarkRoom;
    mValue.setFrame(mValue.frame().offset(-kMarkRoom / 2, 0));
}

ui::Rect QLMItemizedControl::rectAvailableForTextDisplay() const {
    return QLMCycleControl::rectAvailableForTextDisplay().inset(kTextMargin, 0);
}

// The base class goes first, because the mark is placed from the pill's frame as it stands after
// the text has been set.
void QLMItemizedControl::typesetAttributedStringValue(const ui::Text& text, const ui::Paint& fill) {
    QLMCycleControl::typesetAttributedStringValue(text, fill);
    mDropdown.setFrame(mBg.frame().slice(ui::Edge::kRight, kMarkWidth).offset(0, -kMarkDrop));
}

// Without crementers the press belongs to the base class. With them, a press outside the pill's
// reach steps the value, and the half of the control decides the direction: at a width of 100, x =
// 50 goes forward and x = 49 goes back.
void QLMItemizedControl::handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities granularities) {
    if (!includeCrementers())
        QLMCycleControl::handleMouseDownWithEvent(event, granularities);
    else if (mBg.frame().inset(-kPillReach.width, -kPillReach.height).contains(event.point))
        mPendingPopup = sys::callAfter(kPopupDelaySeconds, [this] { popupItemizedOptions(); });
    else
        cycleValueForward(event.point.x >= bounds().midX());
}

bool QLMItemizedControl::incrementWithArrow(ui::Key arrow, QLMGranularityType granularity) {
    if (arrow != ui::Key::kUp && arrow != ui::Key::kDown)
        return QLMCycleControl::incrementWithArrow(arrow, granularity);
    popupItemizedOptions();
    return true;
}

ui::Menu QLMItemizedControl::menu() {
    ui::Menu options{"Options", {}};
    for (const std::string& title : parameter().stringValues) {
        // The number of items so far is the title's own index, so the third title gets 2. The
        // check mark needs an exact match: a value of 1.5 checks nothing.
        const auto index = static_cast<float>(options.items.size());
        options.items.push_back({.title = title,
                                 .action = [this, index] { handleClickOnMenuItem(index); },
                                 .checked = index == floatValue()});
    }
    return options;
}

void QLMItemizedControl::popupItemizedOptions() {
    popUpMenu(menu(), frame().center() + kMenuOffset);
}

void QLMItemizedControl::handleClickOnMenuItem(float index) {
    // Must be read before the value is set, when the old value is lost. Choosing the item that is
    // already current counts as backward and is still reported.
    const bool forward = index > floatValue();
    setFloatValue(index);
    reportInterfaceInitiatedValueChange();
    reportDiscreteInteraction();
    pulse(forward);
}

void QLMItemizedControl::pulse(bool forward) {
    QLMCycleControl::pulse(forward);
    ui::Animation nudge = standardPulse();
    nudge.property = ui::Property::kTranslationX;
    nudge.from = 0.0;
    nudge.to = kMarkNudge;
    mDropdown.addAnimation(kPulseKey, nudge);
}

} // namespace qlm
