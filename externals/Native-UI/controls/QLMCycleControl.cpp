/*
 * Draws a value as text in a pill and steps it by press or arrow key. Changes of value or state
 * end in `refreshAppearance`, which asks the virtual hooks for text and fill and passes them to
 * `typesetAttributedStringValue`. That styles the text, shrinks it to fit, sizes and colours the
 * pill, and then places the focus ring and crementers around it. `build` has to set the frames and
 * the pill's height first, since later typesetting changes only the pill's width.
 */
#include "externals/Native-UI/controls/QLMCycleControl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "externals/Native-UI/controls/QLMGlyphs.h"
#include "externals/Native-UI/controls/QLMUITheme.h"

namespace qlm {

namespace {

using Style = QLMControlStyle;

/// Letters sit high in their line, where glyphs are centred in it.
constexpr double kLetterDrop = 2;
constexpr double kSmallestFontSize = 1;
/// Enough for any list of names, and an end to measuring whatever the range and the step.
constexpr size_t kMostMeasuredValues = 1024;

// What the pill adds to the size of its text.
constexpr double kPillExtraHeight = 4;
constexpr double kFixedPillExtraWidth = 14;
// Used when the pill follows its text, where `kFixedPillExtraWidth` serves a width shared by the
// values.
constexpr double kFittedPillExtraWidth = 18;
constexpr double kPillMargin = 4;
constexpr double kPillBorderAlpha = 0.5;
constexpr double kRoundEnds = 0.5;

constexpr ui::Color kFilledText = ui::Color::white(0.9);
constexpr ui::Color kDisabledPilledText = ui::Color::gray(0.7);
constexpr ui::Color kDisabledPilledBorder = ui::Color::gray(0.7, 0.7);
constexpr ui::Color kDisabledFill = ui::Color::gray(0.6, 0.7);
constexpr ui::Color kShadowColor = ui::Color::black(0.25);
constexpr double kShadowRadius = 2;
constexpr double kShadowOpacity = 1.4;

constexpr double kCrementerSize = 8;
constexpr double kCrementerHeight = 10;
constexpr double kCrementerGap = 3;
constexpr double kCrementerOpacity = 0.3;

constexpr double kPulseScale = 1.2;
constexpr double kPulseSeconds = 0.09;

ui::Animation thereAndBack(ui::Property property, double from, double to) {
    ui::Animation animation;
    animation.property = property;
    animation.from = from;
    animation.to = to;
    animation.duration = kPulseSeconds;
    animation.easing = ui::Easing::kEaseOut;
    animation.autoreverses = true;
    return animation;
}

// Steps from `first` up to and including `last`; empty if `first` is the greater. The cap also
// ends the loop when the step is too small to change a large float. Callers pass a step above 0.
std::vector<float> valuesToMeasure(float first, float last, float step) {
    std::vector<float> values;
    for (float value = first; value <= last && values.size() < kMostMeasuredValues; value += step)
        values.push_back(value);
    return values;
}

} // namespace

ui::Animation QLMCycleControl::standardPulse() {
    return thereAndBack(ui::Property::kScale, 1, kPulseScale);
}

// Starts from the opacity at which crementers rest, so the flash has no jump at either end.
ui::Animation QLMCycleControl::standardColorPulse() {
    return thereAndBack(ui::Property::kOpacity, kCrementerOpacity, 1);
}

ui::Text QLMCycleControl::attributedStringForTriangle(const std::string& symbol, ui::Color color,
                                                      double size) {
    return {symbol, QLMUITheme::theme().iconFontOfSize(size), color.withAlpha(1)};
}

// Construction

void QLMCycleControl::build() {
    // The lowest value stands for the rest: its text sets the height of the text layer and the
    // pill, and its first character decides between letters and glyphs.
    const ui::Text sample = attributedStringForFloatValue(parameter().minValue);
    const double textHeight = sample.size().height;
    const bool isLetters = isASCII(sample.string().substr(0, 1));
    mValue.setFrame(bounds().centeredStrip(textHeight).integral().offset(0, isLetters ? -kLetterDrop : 0));
    mMaxWidth = widestPill();
    buildPill(textHeight);
    // Copies the pill's frame, so it has to follow `buildPill`.
    highlight().setFrame(mBg.frame());

    // Added from back to front: focus ring, pill, text.
    layer().addSublayer(highlight());
    layer().addSublayer(mBg);
    layer().addSublayer(mValue);
    if (includeCrementers())
        buildCrementers();
}

void QLMCycleControl::buildPill(double textHeight) {
    // Text 16 high gives a pill 20 high with a corner radius of 10, which makes the ends round.
    mBg.setFrame(bounds().centeredStrip(textHeight + kPillExtraHeight).inset(kPillMargin, 0).integral());
    mBg.setCornerRadius(std::floor(mBg.bounds().height / 2));
    // An opacity of 0 also tells `typesetAttributedStringValue` to leave the pill uncoloured.
    mBg.setOpacity(parameter().controlStyle == Style::kDefault ? 0 : 1);
    mBg.setBorderWidth(1);
    mBg.setBorderColor(parameter().color.withAlpha(kPillBorderAlpha));
    mBg.setBackground(backgroundColorForFloatValue(parameter().minValue));
}

void QLMCycleControl::buildCrementers() {
    const auto add = [this](ui::TextLayer& crementer, const char* symbol) {
        crementer.setText(attributedStringForTriangle(symbol, parameter().color, kCrementerSize));
        crementer.setOpacity(kCrementerOpacity);
        layer().addSublayer(crementer);
    };
    add(mInc, parameter().horizontal ? glyph::kIncrementHorizontal : glyph::kIncrementVertical);
    add(mDec, parameter().horizontal ? glyph::kDecrementHorizontal : glyph::kDecrementVertical);
}

double QLMCycleControl::widestPill() const {
    // Without names the result is 0, which makes `fitPill` follow each text instead.
    if (parameter().stringValues.empty())
        return 0;
    const float step = parameter().coarseGranularity > 0 ? parameter().coarseGranularity : 1;
    double widest = 0;
    for (const float value : valuesToMeasure(parameter().minValue, parameter().maxValue, step)) {
        // Measured after shrinking, as it will be shown, so one long name cannot widen the pill
        // beyond what its shrunken text needs.
        const ui::Text text = potentiallyShrunkenVersionOfString(attributedStringForFloatValue(value));
        // Glyphs are passed over. If no value is in ASCII, the width stays 0 and the pill is
        // fitted to each value.
        if (isASCII(text.string()))
            widest = std::max(widest, text.size().width + kFixedPillExtraWidth);
    }
    return widest;
}

ui::Size QLMCycleControl::intrinsicContentSize() const {
    // Measures at whole steps: a range of 0.5 to 3 with a granularity of 0.25 is measured at 0, 1,
    // 2 and 3. Fractional values, whose text may be longer, are not looked at.
    const float step = std::max(std::trunc(parameter().granularity), 1.0F);
    ui::Size largest;
    for (const float value : valuesToMeasure(std::trunc(parameter().minValue), parameter().maxValue, step)) {
        const ui::Size size = attributedStringForFloatValue(value).size();
        largest.width = std::max(largest.width, std::floor(size.width));
        largest.height = std::max(largest.height, std::floor(size.height));
    }
    return largest;
}

// State

void QLMCycleControl::setFloatValue(float value) {
    // The base takes the value first, because `refreshAppearance` reads it back through
    // `floatValue()`.
    QLMFloatControl::setFloatValue(value);
    refreshAppearance();
}

void QLMCycleControl::setDimmed(bool dimmed) {
    QLMFloatControl::setDimmed(dimmed);
    // Typeset anew because the colours of text and pill depend on `isDisabled()`.
    refreshAppearance();
}

void QLMCycleControl::setPreventInteraction(bool prevent) {
    QLMFloatControl::setPreventInteraction(prevent);
    refreshAppearance();
}

void QLMCycleControl::setHighlit(bool highlit) {
    // When highlighting is not allowed, a request for it becomes a request to clear it.
    // `setCanHighlight` by itself leaves a highlight that is already there.
    QLMFloatControl::setHighlit(highlit && mCanHighlight);
}

void QLMCycleControl::setInaccurate(bool inaccurate) {
    mInaccurate = inaccurate;
    // Setting the same value again goes through the virtual setter, so a subclass that overrides
    // it takes part in the redraw.
    setFloatValue(floatValue());
}

// Input

void QLMCycleControl::handleMouseDownWithEvent(const QLMEvent& /*event*/,
                                               QLMGranularities /*granularities*/) {
    // A press steps forward whatever the event and granularities; stepping back is left to the
    // arrow keys.
    if (incrementOnMouseUp())
        cycleValueForward(true);
}

bool QLMCycleControl::incrementWithArrow(ui::Key arrow, QLMGranularityType granularity) {
    if (!cycleArrows())
        return QLMFloatControl::incrementWithArrow(arrow, granularity);
    // Up and right go forward, any other key back.
    cycleValueForward(arrow == ui::Key::kUp || arrow == ui::Key::kRight);
    return true;
}

void QLMCycleControl::cycleValueForward(bool forward) {
    // The value is set before it is reported, so that whoever hears of the change and asks the
    // control finds the new one. The pulse comes last, on text that is already typeset.
    setFloatValue(parameter().floatValueAfter(floatValue(), forward));
    reportInterfaceInitiatedValueChange();
    reportDiscreteInteraction();
    pulse(forward);
}

void QLMCycleControl::pulse(bool forward) {
    mValue.addAnimation(kPulseKey, standardPulse());
    mBg.addAnimation(kPulseKey, standardPulse());
    // Only the crementer that points the way of the step flashes.
    if (includeCrementers())
        (forward ? mInc : mDec).addAnimation(kPulseKey, standardColorPulse());
}

// What a value looks like

bool QLMCycleControl::hasColoredPill() const {
    return parameter().controlStyle == Style::kFilled || parameter().controlStyle == Style::kSymbolic;
}

ui::Color QLMCycleControl::colorForFloatValue(float /*value*/) const {
    if (hasColoredPill())
        return kFilledText;
    return QLMUITheme::theme().foregroundGivenSpecified(parameter().color);
}

ui::Paint QLMCycleControl::backgroundColorForFloatValue(float /*value*/) const {
    if (hasColoredPill())
        return parameter().color;
    return QLMUITheme::theme().backgroundPattern;
}

ui::Text QLMCycleControl::attributedStringForFloatValue(float value) const {
    return attributedStringForStringValue(parameter().valueString(value).text, colorForFloatValue(value));
}

ui::Text QLMCycleControl::attributedStringForStringValue(const std::string& string, ui::Color color) const {
    const QLMUITheme& theme = QLMUITheme::theme();
    return {string, theme.appropriateFontForValue(string, defaultTextFontSize(), defaultIconFontSize()),
            color};
}

ui::Rect QLMCycleControl::rectAvailableForTextDisplay() const {
    // With horizontal crementers, bounds 100 wide leave 100 - 2 * 22 = 56 for the text.
    return includeCrementers() && parameter().horizontal ? bounds().inset(kCrementerRoom, 0) : bounds();
}

// Takes whole points off the font until the text fits or reaches the smallest size, at which it
// may still be too wide. Glyphs and empty text come back unchanged. The first run's font is
// applied to the whole text, so mixed fonts become one as soon as it shrinks.
ui::Text QLMCycleControl::potentiallyShrunkenVersionOfString(ui::Text text) const {
    if (text.runs().empty() || !isASCII(text.string()))
        return text;
    const double room = rectAvailableForTextDisplay().width;
    ui::Font font = text.runs().front().font;
    while (text.size().width > room && font.size() - 1 >= kSmallestFontSize) {
        font = font.withSize(font.size() - 1);
        text = text.withFont(font);
    }
    return text;
}

ui::Text QLMCycleControl::styledForState(ui::Text text) const {
    // Italics replace whatever font the text had, at the standard text size.
    if (mInaccurate)
        text = text.withFont(QLMUITheme::italicFontOfSize(defaultTextFontSize()));
    if (isDisabled())
        text = text.withColor(parameter().controlStyle == Style::kPilled ? kDisabledPilledText
                                                                         : ui::Color::white());
    return text;
}

// Typesetting

void QLMCycleControl::refreshAppearance() {
    typesetAttributedStringValue(attributedStringForFloatValue(floatValue()),
                                 backgroundColorForFloatValue(floatValue()));
}

void QLMCycleControl::typesetAttributedStringValue(const ui::Text& text, const ui::Paint& fill) {
    // Styled before it is measured, since italics change the width that the shrinking has to fit.
    const ui::Text styled = styledForState(text);
    const ui::Text shown = potentiallyShrunkenVersionOfString(styled);
    const ui::Size size = shown.size();
    {
        // Text hangs from the top of its layer, so a shrunken one is lowered to stay centred.
        const ui::Transaction atOnce(ui::kNoAnimation);
        mValue.setText(shown);
        // The layer keeps its frame, so the text is moved instead: if it shrinks from 16 high to
        // 12, it goes down by 2.
        mValue.setTransform(
            ui::Transform::translation(0, -std::floor((styled.size().height - size.height) / 2)));
    }
    // The width comes first: the shadow, the focus ring and the crementers are all laid out from
    // the pill's new size.
    fitPill(size.width);
    if (mBg.opacity() > 0)
        colorPill(fill);
    willUpdateHighlightWithFrame(mBg.frame(), kRoundEnds, true);
    placeCrementers();
}

void QLMCycleControl::fitPill(double textWidth) {
    const double height = mBg.bounds().height;
    // Never narrower than it is high, so that the round ends fit. In a pill 20 high, text 30 wide
    // gives 48, while text 1 wide gives 20 rather than 19.
    const double fitted = std::floor(std::max(textWidth + kFittedPillExtraWidth, height));
    mBg.setBounds(ui::Rect{0, 0, mMaxWidth != 0 ? mMaxWidth : fitted, height}.integral());
}

void QLMCycleControl::colorPill(const ui::Paint& fill) {
    const Style style = parameter().controlStyle;
    // Shadowed pills ignore both `fill` and the disabled state. The shadow's path is taken from
    // the current bounds and has to be set again whenever the width changes.
    if (style == Style::kShadowed) {
        const ui::Transaction atOnce(ui::kNoAnimation);
        mBg.setBackground(QLMUITheme::newBackgroundPattern());
        mBg.setBorderColor(ui::Color::white());
        mBg.setShadow({kShadowColor, kShadowRadius, ui::Path::ellipse(mBg.bounds())});
        mBg.setShadowOpacity(kShadowOpacity);
    } else if (!isDisabled()) {
        mBg.setBackground(fill);
        // Restores the border as well, which a disabled spell may have turned grey.
        mBg.setBorderColor(parameter().color.withAlpha(kPillBorderAlpha));
    } else if (style == Style::kPilled) {
        // A disabled pilled control keeps its fill and shows its state by the grey border and
        // text.
        mBg.setBackground(fill);
        mBg.setBorderColor(kDisabledPilledBorder);
    } else {
        mBg.setBackground(kDisabledFill);
        mBg.setBorderColor(kDisabledFill);
    }
}

void QLMCycleControl::willUpdateHighlightWithFrame(const ui::Rect& frame, double rounding, bool inset) {
    // A separate virtual step, so that a subclass can change the ring's frame or rounding without
    // redoing the typesetting.
    animateHighlightToFrame(frame, rounding, inset);
}

void QLMCycleControl::placeCrementers() {
    // The negative inset widens the pill's frame by 3 + 8 at each side. For a pill from 20 to 80
    // the band runs from 9 to 91, so the crementers take 9 to 17 and 83 to 91, each 3 away from
    // the pill.
    const ui::Rect band =
        mBg.frame().centeredStrip(kCrementerHeight).inset(-kCrementerGap - kCrementerSize, 0);
    mInc.setFrame(band.slice(ui::Edge::kRight, kCrementerSize).integral());
    mDec.setFrame(band.slice(ui::Edge::kLeft, kCrementerSize).integral());
}

} // namespace qlm
