/*
 * Adds a pair of arrows to a cycling control and turns a press on either into a step of the value.
 * The base class builds its own parts before the arrows and dividers go on, and a press is tested
 * against the arrows' frames. The text comes from the parameter's list of names, indexed by the
 * value.
 */
#include "externals/Native-UI/window/QLMPresetControl.h"

#include "externals/Native-UI/controls/QLMGlyphs.h"
#include "externals/Native-UI/controls/QLMGraphics.h"
#include "externals/Native-UI/controls/QLMUITheme.h"
#include "platform/system/Numbers.h"

namespace qlm {

namespace {

// An arrow's strip takes 44 points, which leaves the name about 4 clear of each divider.
constexpr double kNameMargin = 48;

constexpr ui::Size kArrowFrame{44, 12};
constexpr double kArrowSize = 10;
constexpr ui::Color kArrowColor = ui::Color::gray(0.3);
/// How far above and below an arrow a press still counts.
constexpr double kArrowReach = 20;
constexpr double kArrowPulseScale = 1.6;

constexpr ui::Color kDividerColor = ui::Color::gray(0.7);
constexpr double kDividerMargin = 6;

} // namespace

bool QLMPresetControl::Crementer::isHit(ui::Point point) const {
    // The negative inset grows the frame: an arrow 12 points high takes presses over a height of
    // 52.
    return arrow.frame().inset(0, -kArrowReach).contains(point);
}

void QLMPresetControl::build() {
    QLMCycleControl::build();
    addCrementer(mPrevious, glyph::kDecrementHorizontal, ui::Edge::kLeft);
    addCrementer(mNext, glyph::kIncrementHorizontal, ui::Edge::kRight);
}

void QLMPresetControl::addCrementer(Crementer& crementer, const char* symbol, ui::Edge edge) {
    const ui::Rect strip = bounds().slice(edge, kArrowFrame.width);
    crementer.arrow.setText(attributedStringForTriangle(symbol, kArrowColor, kArrowSize));
    crementer.arrow.setFrame(strip.centeredStrip(kArrowFrame.height));

    // The divider goes on the side that faces the name, which is the right of the left strip and
    // the left of the right one.
    const double innerSide = edge == ui::Edge::kLeft ? strip.maxX() : strip.minX();
    crementer.divider.setFrame(ui::Rect{innerSide, 0, kHairline, strip.height}.inset(0, kDividerMargin));
    crementer.divider.setBackground(kDividerColor);

    layer().addSublayer(crementer.arrow);
    layer().addSublayer(crementer.divider);
}

void QLMPresetControl::handleMouseDownEvent(const QLMEvent& event) {
    const bool forward = mNext.isHit(event.point);
    if (forward || mPrevious.isHit(event.point)) {
        // The value is set before it is reported, so whoever hears of the change can already read
        // the new one.
        setFloatValue(parameter().floatValueAfter(floatValue(), forward));
        reportInterfaceInitiatedValueChange();
        pulse(forward);
    } else if (delegate()) {
        delegate()->floatControlDidTapMeaninglessly(*this);
    }
}

void QLMPresetControl::pulse(bool forward) {
    QLMCycleControl::pulse(forward);
    // A changed copy of the standard pulse, given only to the arrow that points the way of the
    // step.
    ui::Animation swell = standardPulse();
    swell.to = kArrowPulseScale;
    (forward ? mNext : mPrevious).arrow.addAnimation(kPulseKey, swell);
}

ui::Text QLMPresetControl::attributedStringForFloatValue(float value) const {
    const std::vector<std::string>& names = parameter().stringValues;
    // A negative index wraps round to one beyond any list.
    const auto index = static_cast<size_t>(sys::truncated(value));
    // With three names a value of 2 shows the last one, while 3 and -1 both give an empty text.
    return attributedStringForStringValue(index < names.size() ? names[index] : "",
                                          colorForFloatValue(value));
}

ui::Text QLMPresetControl::attributedStringForStringValue(const std::string& string, ui::Color color) const {
    return {string, QLMUITheme::safeFontWithName("HelveticaNeue", defaultTextFontSize()), color};
}

ui::Rect QLMPresetControl::rectAvailableForTextDisplay() const {
    return bounds().inset(kNameMargin, 0);
}

} // namespace qlm
