/*
 * Draws curves from parameter values and lets them glide to new ones. updateWithParameterValues
 * stores targets and change flags and starts the display link, whose frames run glide until settle
 * draws the exact targets, clears the flags and lets the link stop. A meter keeps the link running
 * and is polled on each frame. Entering a window comes before any drawing, since that is when the
 * paths are added and the glide's speed is worked out. Curves reach their layers through
 * updatePath, which scales them to a centred square.
 */
#include "externals/Native-UI/window/QLMParameterSketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "externals/Native-UI/controls/QLMUITheme.h"
#include "platform/system/Notifications.h"

namespace qlm {
namespace {

/// A glide lasts five time constants, and so ends at 1 - e^-5.
constexpr double kTimeConstantsPerGlide = 5;
// Lies just above 1 - e^-5, which is about 0.99326, so a glide worked out as 30 frames settles on
// the 31st.
constexpr float kGlideEnd = 0.9933F;
constexpr double kMillisecondsPerSecond = 1000;

constexpr double kCurveWidth = 1.5;
constexpr double kDashLength = 3;
constexpr double kCenterLineAlpha = 0.35;
/// How far a curve may run out of the drawing square.
constexpr double kLowestValue = -1;
constexpr double kHighestValue = 2;

/// Where the values of a horizontal curve lie; NaN stays NaN.
void valuesToHeights(std::span<float> values, const ui::Rect& square) {
    // The heights replace the values in place. In a square 100 high that starts at 10, 0.5 becomes
    // 60, and 3 is held to 2 and becomes 210.
    for (float& value : values)
        value = static_cast<float>(std::clamp<double>(value, kLowestValue, kHighestValue) * square.height +
                                   square.minY());
}

/// The same, moved to the middles of the pixel rows inside the square, where a hairline is sharp.
void valuesToPixelRows(std::span<float> values, const ui::Rect& square, double scale) {
    const double halfPixel = 0.5 / scale;
    for (float& value : values) {
        // At scale 2 in a square from 0 to 100, 0.333 gives 33.3, falls to the row at 33 and lands
        // on its middle, 33.25. A value of 1 would land on 100.25 and is held to 99.75. The row
        // stands first in both comparisons, which is what lets a NaN through.
        const double row = std::floor((value * square.height + square.minY()) * scale) / scale + halfPixel;
        value =
            static_cast<float>(std::min(std::max(row, square.minY() + halfPixel), square.maxY() - halfPixel));
    }
}

/// `points` are heights for a horizontal curve and fractions of the width for a vertical one.
void appendCurve(ui::Path& path, std::span<const float> points, bool horizontal, const ui::Rect& square) {
    bool started = false;
    for (size_t i = 0; i < points.size(); ++i) {
        // A point that is not finite is left out and its neighbours are joined directly. The
        // others keep their places, because the position comes from the index.
        if (!std::isfinite(points[i]))
            continue;
        // The test for the first point also avoids dividing 0 by 0 when there is only one.
        const double along = i == 0 ? 0 : static_cast<double>(i) / static_cast<double>(points.size() - 1);
        const ui::Point point = horizontal ? ui::Point{square.minX() + along * square.width, points[i]}
                                           : ui::Point{square.minX() + points[i] * square.width,
                                                       square.minY() + along * square.height};
        if (started)
            path.lineTo(point);
        else
            path.moveTo(point);
        started = true;
    }
}

// Values are indexed by pid. The table's defaults go in first, then each parameter's initial value
// replaces the one at its pid; a pid outside the list is passed over, and slots that neither fills
// stay 0.
std::vector<float> initialValues(const QLMConfig& config) {
    const QLMParameterTable table = config.table();
    std::vector<float> values(std::max(table.size(), config.parameters().size()));
    std::ranges::transform(table, values.begin(), &QLMParameterSpec::defaultValue);
    for (const QLMParameter* parameter : config.parameters()) {
        if (parameter->pid >= 0 && parameter->pid < std::ssize(values))
            values[static_cast<size_t>(parameter->pid)] = parameter->initialValue;
    }
    return values;
}

} // namespace

// Drawn and target values start equal, so nothing moves until an update brings a different target.
QLMParameterSketch::QLMParameterSketch(const ui::Rect& frame, const QLMConfig& config)
    : View(frame), mConfig(config), mDrawnValues(initialValues(config)), mTargetValues(mDrawnValues),
      mChanges(mDrawnValues.size()),
      mDisplayLink([this](double duration) { getFrameWithDuration(duration); }) {}

QLMParameterSketch::~QLMParameterSketch() = default;

void QLMParameterSketch::viewDidMoveToWindow() {
    // Both are ended first, so leaving a window or changing to another starts from rest.
    mDisplayLink.stop();
    mThemeObservation = {};
    if (!window())
        return;

    // The paths are added on the first entry into a window and kept for later ones, while the mode
    // goes back to 0 each time.
    if (!std::exchange(mHasPaths, true))
        addPaths();
    setVizMode(0);
    viewDidChangeBackingProperties();
    themeUpdated();
    mThemeObservation =
        sys::observe(QLMUIThemeUpdatedNotification, window(), [this](const void*) { themeUpdated(); });

    const double framesPerGlide =
        animationTimeInMilliseconds() / kMillisecondsPerSecond * ui::DisplayLink::kRefreshRate;
    // The share of the remaining distance kept per frame. A glide of 30 frames gives e^(-5/30),
    // about 0.85; a glide time of 0 gives 0, so the first frame arrives at once.
    mTimeConstant = static_cast<float>(std::exp(-kTimeConstantsPerGlide / framesPerGlide));
    if (isMeter())
        mDisplayLink.start();
}

void QLMParameterSketch::themeUpdated() {
    // Lives to the end of the method, so the new colours appear at once instead of fading in.
    const ui::Transaction transaction(ui::kNoAnimation);
    const ui::Color primary = QLMUITheme::theme().backgroundColor;
    if (ui::ShapeLayer* line = centerLine())
        line->setStrokeColor(primary.withAlpha(kCenterLineAlpha));
    colorSketchWithPrimaryColor(primary);
}

void QLMParameterSketch::updateWithParameterValues(Values values, Changes changes, bool animate) {
    // The shortest of the three lists sets the limit. A value that is not finite leaves the old
    // target standing, and flags add up until settle clears them, so an update during a glide
    // loses none.
    for (size_t pid = 0; pid < std::min({mTargetValues.size(), values.size(), changes.size()}); ++pid) {
        if (std::isfinite(values[pid]))
            mTargetValues[pid] = values[pid];
        mChanges[pid] |= changes[pid];
    }
    // Without interpolation the values are drawn at once, or only kept as targets while there are
    // no paths.
    if (!shouldInterpolate()) {
        if (mHasPaths)
            settle();
        return;
    }

    // The curve jumps, but the drawing still happens on the link's next frame.
    if (!animate)
        mDrawnValues = mTargetValues;
    mInterpolating = true;
    // An update during a glide begins a full new one from wherever the curve is drawn now.
    mInterpProgress = 0;
    if (window() && !mDisplayLink.isRunning())
        mDisplayLink.start();
}

void QLMParameterSketch::getFrameWithDuration(double duration) {
    if (isMeter())
        pollMeter(duration);
    if (mInterpolating)
        glide();
    // Checked after glide, which may just have settled. A meter never lets the link stop here.
    if (!mInterpolating && !isMeter())
        mDisplayLink.stop();
}

// Without a callback, or with a result that is invalid or has no meters, the meter is left as it
// is.
void QLMParameterSketch::pollMeter(double duration) {
    if (!mMeteringCallback.propProc)
        return;
    const QLMMeteringResult result = mMeteringCallback.propProc(mMeteringCallback.propProcRefCon);
    if (result.mValid && result.mMeters)
        updateMeterWithDuration(duration, result);
}

void QLMParameterSketch::glide() {
    // Written from the target, so that a value which has arrived stays exactly there: a choice that sank to
    // 2.9999998 would be truncated to its neighbour.
    for (size_t pid = 0; pid < mDrawnValues.size(); ++pid)
        mDrawnValues[pid] = mTargetValues[pid] + (mDrawnValues[pid] - mTargetValues[pid]) * mTimeConstant;
    getFrameForParameterValues(mDrawnValues, mTargetValues, mChanges);

    // Follows the same law as a value going from 0 to 1, so it measures how much of the way every
    // value has covered.
    mInterpProgress = mTimeConstant * mInterpProgress + (1 - mTimeConstant);
    if (mInterpProgress >= kGlideEnd)
        settle();
}

// Removes the small distance the glide leaves over. The flags are cleared only after the frame is
// drawn, because the drawing receives them.
void QLMParameterSketch::settle() {
    mInterpolating = false;
    mDrawnValues = mTargetValues;
    getFrameForParameterValues(mTargetValues, mTargetValues, mChanges);
    std::ranges::fill(mChanges, 0);
}

// With three modes the clicks go 0, 1, 2, 0. vizModeCount() must not be 0, as it is the divisor.
void QLMParameterSketch::mouseUp(const ui::MouseEvent& /*event*/) {
    setVizMode((mVizMode + 1) % vizModeCount());
}

void QLMParameterSketch::setFocusedPid(int64_t pid) {
    mFocusedPid = pid;
    setVizMode(vizModeForFocusedPid(pid));
}

void QLMParameterSketch::setVizMode(uint32_t mode) {
    mVizMode = mode;
    // The last mode is the hidden one; any other brings the sketch back if it is not fully opaque.
    if (mode == vizModeCount() - 1)
        toggleVisible(false);
    else if (layer().opacity() < 1)
        toggleVisible(true);
}

void QLMParameterSketch::toggleVisible(bool visible) {
    layer().setOpacity(visible ? 1 : 0);
}

void QLMParameterSketch::sendScalarMeter(int64_t pid, float value, bool clipFlag) {
    if (mDelegate)
        mDelegate->hasScalarMeterUpdateForPid(*this, pid, value, clipFlag);
}

std::unique_ptr<ui::ShapeLayer> QLMParameterSketch::styledShapeLayerWithAlpha(double alpha) {
    ui::Stroke stroke;
    stroke.color = ui::Color::white(alpha);
    stroke.width = kCurveWidth;
    stroke.cap = ui::LineCap::kRound;
    stroke.join = ui::LineJoin::kRound;
    auto shape = std::make_unique<ui::ShapeLayer>();
    shape->setStroke(stroke);
    return shape;
}

ui::ShapeLayer& QLMParameterSketch::addDashedLineAtValue(float value, bool horizontal,
                                                         ui::Layer& superlayer) {
    // mDashedLines owns the layer, and the returned reference stays good as more lines are added
    // because each layer has its own allocation.
    ui::ShapeLayer& line = *mDashedLines.emplace_back(styledShapeLayerWithAlpha(1));
    line.setDashes({kDashLength});
    line.setLineWidth(1);
    // Two equal ends make a straight line. They are a local copy because updatePath overwrites the
    // points of a horizontal curve.
    std::array ends{value, value};
    updatePath(line, horizontal, ends);
    superlayer.insertSublayer(line, 0);
    return line;
}

// The line added last counts as the centre line, so the order of the addDashedLineAtValue calls
// matters. Null if there is none.
ui::ShapeLayer* QLMParameterSketch::centerLine() const {
    return mDashedLines.empty() ? nullptr : mDashedLines.back().get();
}

// Measured in the superlayer's bounds, or in the view's own while the layer has no superlayer.
ui::Rect QLMParameterSketch::getPathBounds(const ui::Layer& layer) const {
    const ui::Rect room = layer.superlayer() ? layer.superlayer()->bounds() : bounds();
    return room.centeredSquare().inset(pathInset().width, pathInset().height);
}

void QLMParameterSketch::updatePath(ui::ShapeLayer& layer, bool horizontal, std::span<float> points) {
    updatePath(layer, horizontal, std::array{points}, false);
}

// Joins all the lines into one path. Horizontal points come back as heights and must be filled in
// afresh before the next call; vertical ones are left unchanged and are neither clamped nor
// rounded.
void QLMParameterSketch::updatePath(ui::ShapeLayer& layer, bool horizontal,
                                    std::span<const std::span<float>> lines, bool roundedToContentsScale) {
    const ui::Rect square = getPathBounds(layer);
    mScratchPath.clear();
    for (const std::span<float> points : lines) {
        if (horizontal && roundedToContentsScale)
            valuesToPixelRows(points, square, backingScale());
        else if (horizontal)
            valuesToHeights(points, square);
        appendCurve(mScratchPath, points, horizontal, square);
    }
    layer.setPath(mScratchPath);
}

} // namespace qlm
