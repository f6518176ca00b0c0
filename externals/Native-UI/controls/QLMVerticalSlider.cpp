/*
 * Draws a slider as a fixed track and a handle layer that carries the highlight ring, the coloured
 * pill and the value text. Building the handle also sets the lowest and highest positions, on
 * which the mapping between values and positions, the rail and the scalar bar all depend. A value
 * becomes a fraction of the parameter's range, then a rounded position along the slider's axis, to
 * which the handle glides. The readout is formatted apart from the movement and remembers the
 * value it last showed, and typed text can stand in for it until it is discarded.
 */
#include "externals/Native-UI/controls/QLMVerticalSlider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "externals/Native-UI/controls/QLMGlyphs.h"
#include "externals/Native-UI/controls/QLMGraphics.h"
#include "externals/Native-UI/controls/QLMUITheme.h"
#include "platform/system/Notifications.h"

namespace qlm {
namespace {

constexpr double kRailThickness = 28;
/// The track of a note parameter lies lower by this fraction of the height.
constexpr double kNoteTrackDrop = 0.25;

constexpr double kHandleSide = 24;
/// How far the handle's text may reach beyond its square on each side.
constexpr double kHandleReach = 24;
constexpr double kHandleMargin = 10;
/// The pill is drawn this far above the handle's position.
constexpr double kPillLift = 2;
/// A horizontal slider ends this much less than a handle's width from its sides.
constexpr double kHorizontalOverhang = 58;
constexpr double kGlideSeconds = 0.2;
constexpr double kFollowSeconds = 0.05;

constexpr ui::Size kPillPadding{6, -4};
constexpr double kPillRadius = 4;
constexpr double kPillShadowOpacity = 0.2;
constexpr double kPillShadowRadius = 4;
constexpr double kPillTiltRadians = 44 * std::numbers::pi / 180;
constexpr ui::Color kDisabledColor = ui::Color::gray(0.7);
constexpr double kRingGap = 4;
constexpr double kRingRadius = 6;
constexpr double kHiddenRingScale = 0.5;

constexpr double kValueFontSize = 16;
constexpr double kUnitFontSize = 12;
constexpr ui::Color kUnitColor = ui::Color::white(0.85);
constexpr std::array<std::pair<std::string_view, const char*>, 5> kUnitGlyphs{{
    {"dB/Oct", glyph::kDecibelsPerOctave},
    {"kHz", glyph::kKilohertz},
    {"Hz", glyph::kHertz},
    {"dB", glyph::kDecibels},
    {"%", glyph::kPercent},
}};

constexpr double kScalarWidth = 4;
constexpr float kScalarAtStart = 0.01F;
constexpr double kScalarOpacity = 0.4;
constexpr double kClipOpacity = 0.5;
constexpr ui::Color kClipColor = ui::Color::rgb(0xCD5C5C);
constexpr double kClipOnSeconds = 0.1;
constexpr double kClipOffSeconds = 0.5;

ui::Text unitText(const std::string& suffix) {
    // The whole suffix has to match, so "dB/Oct" is not taken for "dB". A unit outside the table
    // is written out in the smaller unit font.
    for (const auto& [unit, symbol] : kUnitGlyphs)
        if (suffix == unit)
            return {symbol, QLMUITheme::theme().iconFontOfSize(kValueFontSize), kUnitColor};
    return {suffix, QLMUITheme::unitFontOfSize(kUnitFontSize), kUnitColor};
}

} // namespace

QLMVerticalSlider::QLMVerticalSlider(const ui::Rect& frame, const QLMParameter& parameter)
    : QLMFloatControl(frame, parameter) {}

void QLMVerticalSlider::build() {
    // Keeps the first layout from being animated.
    const ui::Transaction instantly(ui::kNoAnimation);
    layer().addSublayer(mBackground);
    layer().addSublayer(mReadoutBulb);
    // The handle comes first because it sets the extents from which the track's rail is worked
    // out.
    buildHandle();
    buildTrack();
    setHighlit(false);
}

void QLMVerticalSlider::buildHandle() {
    // The handle keeps the coordinates of the square it is made from, wherever it moves.
    const ui::Rect area = trackContainingRect();
    const ui::Rect square = area.centeredStrip(kHandleSide).centeredSquare();
    const ui::Point centre{area.x + std::floor(area.width / 2), area.y + std::floor(area.height / 2)};
    // Widens the 24-point square by 24 on each side and takes 2 off its top and bottom, which
    // gives a handle of 72 by 20.
    const ui::Rect handle = square.inset(-kHandleReach, kPillLift).offset(0, -kPillLift);
    calculateSliderPixelExtents(handle.size());

    mReadoutBulb.setBounds(handle.inset(-kHandleMargin, -kHandleMargin));
    mReadoutBulb.setPosition(centre);

    mReadoutBg.setBackground(parameter().color.withAlpha(1));
    mReadoutBg.setPosition(centre);
    mReadoutBg.setCornerRadius(kPillRadius);
    mReadoutBg.setShadow({.radius = kPillShadowRadius});
    mReadoutBg.setShadowOpacity(kPillShadowOpacity);
    // The ring is fitted to the pill's frame, so the pill must have its position by now.
    sizeReadoutToFitWidestValue();
    mReadout.setFrame(handle.offset(0, kPillLift));

    mReadoutBulb.addSublayer(highlight());
    mReadoutBulb.addSublayer(mReadoutBg);
    mReadoutBulb.addSublayer(mReadout);
}

void QLMVerticalSlider::calculateSliderPixelExtents(ui::Size handle) {
    const bool horizontal = parameter().horizontal;
    // With a handle of 72 by 20, a horizontal slider 200 wide runs from 14 to 186, and a vertical
    // one 200 high from 20 to 180.
    mLowest = horizontal ? handle.width - kHorizontalOverhang : handle.height;
    mHighest = (horizontal ? bounds().width : bounds().height) - mLowest;
}

void QLMVerticalSlider::sizeReadoutToFitWidestValue() {
    // An end may be shown as a word, so the values next to the ends are measured too.
    const float minimum = parameter().minValue;
    const float maximum = parameter().maxValue;
    ui::Size widest;
    for (const float value : {minimum, minimum + 1, maximum, maximum - 1}) {
        const ui::Size size = attributedStringForDisplayValue(value).size();
        widest = {std::max(widest.width, size.width), std::max(widest.height, size.height)};
    }
    // A widest text of 40 by 20 gives a pill of 46 by 16, and the ring, 4 points out on each side,
    // measures 54 by 24.
    mReadoutBg.setBounds({0, 0, widest.width + kPillPadding.width, widest.height + kPillPadding.height});
    highlight().updateWithFrame(mReadoutBg.frame().inset(-kRingGap, -kRingGap), kRingRadius);
}

void QLMVerticalSlider::buildTrack() {
    mTrack = QLMSliderTrack(*this);
    mBackground.setFrame(bounds());
    mBackground.setDrawer([this](ui::Context& context) { mTrack.draw(context); });
    // The two ends of a range pair share a track that is drawn beneath them.
    mBackground.setOpacity(parameter().range ? 0 : 1);
    // The track takes its colour at the moment of drawing, so a new theme needs a redraw but no
    // new layout.
    mThemeObservation = sys::observe(QLMUIThemeUpdatedNotification, nullptr,
                                     [this](const void*) { mBackground.setNeedsDisplay(); });

    if (parameter().showsScalar) {
        // Gives the bar a frame and a colour before it joins the layer tree, at a hundredth of the
        // rail's height.
        updateScalarIndicatorWithValue(kScalarAtStart, 0, false, false);
        mBackground.addSublayer(mScalarIndicator);
    }
}

// Geometry

ui::Rect QLMVerticalSlider::trackContainingRect() const {
    // The area of a note parameter 100 points high is moved down by 25.
    const bool lowered = parameter().unit == QLMUnit::kNote;
    return bounds().offset(0, lowered ? -std::floor(kNoteTrackDrop * bounds().height) : 0);
}

ui::Rect QLMVerticalSlider::trackRail() const {
    const ui::Rect area = trackContainingRect();
    // The rail is measured with the same rounded positions that values map to, so its ends match
    // those of the handle's travel.
    const double start = positionValueFromFloatValue(parameter().minValue);
    const double length = positionValueFromFloatValue(parameter().maxValue) - start;
    if (parameter().horizontal)
        return {start, std::floor(area.midY()) - kRailThickness / 2, length, kRailThickness};
    return {std::floor(area.midX()) - kRailThickness / 2 - kHairline, start, kRailThickness, length};
}

double QLMVerticalSlider::percentageFromPositionValue(double position) const {
    // A slider with no travel gives 0 instead of dividing by zero. Nothing is clamped: between 20
    // and 180, position 60 gives 0.25, but 10 gives a negative fraction.
    return mHighest != mLowest ? (position - mLowest) / (mHighest - mLowest) : 0;
}

double QLMVerticalSlider::positionValueFromPercentage(double percentage) const {
    // The inverse of percentageFromPositionValue: between 20 and 180, 0.25 gives 60.
    return (mHighest - mLowest) * percentage + mLowest;
}

double QLMVerticalSlider::positionValueFromFloatValue(float value) const {
    // Whole points mean that values close together can share a position.
    return std::round(positionValueFromPercentage(parameter().percentageFromFloatValue(value)));
}

double QLMVerticalSlider::relevantFromPoint(ui::Point point) const {
    return parameter().horizontal ? point.x : point.y;
}

void QLMVerticalSlider::moveToValue(double position, bool animate) {
    // The first call places the handle without animation, whatever `animate` says. The flag is set
    // before the early return, so a first call that moves nothing uses it up too.
    const bool glides = std::exchange(mSetOnce, true);
    if (position == handleValue())
        return;
    // Even without `animate`, a later move takes a short 0.05 seconds rather than jumping.
    const ui::Transaction move(!glides ? ui::kNoAnimation : animate ? kGlideSeconds : kFollowSeconds);
    ui::Point point = mReadoutBulb.position();
    (parameter().horizontal ? point.x : point.y) = position;
    mReadoutBulb.setPosition(point);
}

// The readout

ui::Text QLMVerticalSlider::formattedReadoutStringForValue(const std::string& value,
                                                           const std::string& suffix, double fontSize) {
    // `fontSize` affects only values set in the icon font; ASCII values keep kValueFontSize.
    const ui::Font font = QLMUITheme::theme().appropriateFontForValue(value, kValueFontSize, fontSize);
    return ui::Text(value, font, ui::Color::white()).append(unitText(suffix));
}

ui::Text QLMVerticalSlider::attributedStringForDisplayValue(float value) const {
    const QLMValueString string = parameter().valueString(value);
    return formattedReadoutStringForValue(string.text, string.suffix, kValueFontSize);
}

void QLMVerticalSlider::setDisplayValue(float value) {
    // Formats the text only when the value differs from the one last shown. An empty memo equals
    // no value, so the first one is always written.
    if (std::exchange(mMemoizedDisplayValue, value) != value)
        mReadout.setText(attributedStringForDisplayValue(value));
}

void QLMVerticalSlider::displayTransientBufferValue(const ui::Text& text) {
    mReadout.setText(text);
}

void QLMVerticalSlider::discardTransientBufferValue() {
    // Typed text replaces the readout without touching the memo. Were it not cleared, an unchanged
    // value would look as if it were already shown and the typed text would stay.
    mMemoizedDisplayValue.reset();
    setDisplayValue(floatValue());
}

double QLMVerticalSlider::transientStringPreferredFontSize() const {
    return kValueFontSize;
}

// States

void QLMVerticalSlider::setHighlit(bool highlit) {
    QLMFloatControl::setHighlit(highlit);

    // The pill of a single horizontal slider is turned by 44 degrees; vertical sliders and range
    // pairs stay upright.
    const bool tilted = parameter().horizontal && !parameter().range;
    const ui::Transform tilt = ui::Transform::rotation(tilted ? kPillTiltRadians : 0);
    const double scale = highlit ? 1 : kHiddenRingScale;
    mReadoutBg.setTransform(tilt);
    mReadout.setTransform(tilt);
    // The ring gets the same tilt as the pill and the text, so the three stay aligned while it
    // shrinks to half size or grows back.
    highlight().setTransform(ui::Transform::scale(scale, scale).then(tilt));
}

void QLMVerticalSlider::setPreventInteraction(bool prevent) {
    QLMFloatControl::setPreventInteraction(prevent);
    mReadoutBg.setBackground(stateColor());
}

ui::Color QLMVerticalSlider::stateColor() const {
    return isDisabled() ? kDisabledColor : parameter().color;
}

void QLMVerticalSlider::updateScalarIndicatorWithValue(float value, float offset, bool animate,
                                                       bool clipping) {
    // Without a scalar the bar was never added to the track, so there is nothing to update.
    if (!parameter().showsScalar)
        return;

    ui::Rect bar = trackRail().centeredColumn(kScalarWidth).offset(offset, 0);
    bar.width += kHairline;
    // The bar fills a fraction of the rail, rounded down. On a rail 160 high, 0.5 gives 80, 1.3 is
    // capped at 160, and zero or less gives no height.
    bar.height = value > 0 ? std::floor(std::min(value, 1.0F) * static_cast<float>(bar.height)) : 0;
    {
        const ui::Transaction move(animate ? kGlideSeconds : ui::kNoAnimation);
        mScalarIndicator.setFrame(bar);
    }
    // The tint is timed apart from the frame: 0.1 seconds into the clipping colour and 0.5 back,
    // whether or not the frame is animated.
    const ui::Transaction tint(clipping ? kClipOnSeconds : kClipOffSeconds);
    mScalarIndicator.setBackground(clipping ? kClipColor : parameter().color);
    mScalarIndicator.setOpacity(clipping ? kClipOpacity : kScalarOpacity);
}

} // namespace qlm
