// How a cell is built, divided between control and label, and drawn.

#include "externals/Native-UI/window/QLMParameterControl.h"

#include "externals/Native-UI/controls/QLMBooleanControl.h"
#include "externals/Native-UI/controls/QLMGlowingBooleanControl.h"
#include "externals/Native-UI/controls/QLMGraphics.h"
#include "externals/Native-UI/controls/QLMGridControl.h"
#include "externals/Native-UI/controls/QLMItemizedControl.h"
#include "externals/Native-UI/controls/QLMNoteSlider.h"
#include "externals/Native-UI/controls/QLMNumberControl.h"
#include "externals/Native-UI/controls/QLMToggleControl.h"
#include "externals/Native-UI/controls/QLMUITheme.h"
#include "externals/Native-UI/controls/QLMVerticalSlider.h"
#include "externals/Native-UI/model/QLMImages.h"
#include "externals/Native-UI/window/QLMPresetControl.h"
#include "platform/system/Notifications.h"

namespace qlm {
namespace {

// Compared with the parameter's codesafeName in classForControlType, where it outranks the control
// type.
constexpr std::string_view kPowerCodename = "MasterOnOff";

constexpr double kMargin = 2;
/// A cell no taller than this has no margin above and below.
constexpr double kLowCellHeight = 26;
constexpr double kLabelHeight = 18;
constexpr double kLabelOpacity = 0.8;
/// From the middle of a control down to the middle of a label that keeps close to it.
constexpr double kCloseLabelDrop = 28;
/// How far a slider and its label are drawn towards each other or away from the cell's edge.
constexpr double kSliderShift = 6;
// Room taken from the two ends of a horizontal slider, whether or not its label is shown.
constexpr double kHorizontalSliderLeft = 18;
constexpr double kHorizontalSliderRight = 16;
constexpr double kHorizontalSliderGrowth = 4;

} // namespace

// A cell is usable only after build, since mPrimaryControl is null until then. Building is kept
// out of the constructor because it calls virtual methods, and during construction a subclass's
// overrides would not be reached.
std::unique_ptr<QLMParameterControl> QLMParameterControl::create(const ui::Rect& frame,
                                                                 const ui::Rect& labelFrame,
                                                                 const QLMParameter& parameter) {
    auto cell = std::make_unique<QLMParameterControl>(Passkey{}, parameter);
    cell->build(frame, labelFrame);
    return cell;
}

// The label image is decoded once here, so draw only has to place it.
QLMParameterControl::QLMParameterControl(Passkey, const QLMParameter& parameter)
    : mParameter(parameter), mLabel(QLMImageFromBase64String(parameter.label)) {}

void QLMParameterControl::build(const ui::Rect& frame, const ui::Rect& labelFrame) {
    // The cell covers both frames, which are then moved into its own coordinates. A control 40 by
    // 60 at (100, 50) with a label 40 by 18 at (100, 30) gives a cell 40 by 80 at (100, 30), with
    // the control at (0, 20) and the label at (0, 0).
    const ui::Rect whole = labelFrame.isEmpty() ? frame : frame.united(labelFrame);
    setFrame(whole);
    if (!labelFrame.isEmpty())
        mFrames = {frame.offset(-whole.x, -whole.y), labelFrame.offset(-whole.x, -whole.y)};
    // Must follow setFrame, because the division starts from the cell's bounds.
    if (mFrames.slider.isEmpty())
        mFrames = calculateInteriorFrames();

    mPrimaryControl = classForControlType(mParameter.controlType)(mFrames.slider, mParameter);
    // Goes through the virtual sliderUpdated, so a subclass can act before the change is reported
    // or instead of it.
    mPrimaryControl->setAction([this] { sliderUpdated(); });
    mPrimaryControl->setDelegate(this);
    addSubview(*mPrimaryControl);

    // Needs the control to exist, and goes through the cell's setter so that even the initial
    // value is made legal.
    setFloatValue(mParameter.initialValue);
    toggleTooltip(true);
    mThemeObservation =
        sys::observe(QLMUIThemeUpdatedNotification, nullptr, [this](const void*) { themeUpdated(); });
}

QLMParameterControl::ControlClass QLMParameterControl::classForControlType(QLMControlType type) const {
    // Tested before the switch, so this parameter gets the glowing control whatever type it
    // declares.
    if (mParameter.codesafeName == kPowerCodename)
        return QLMFloatControl::create<QLMGlowingBooleanControl>;

    switch (type) {
    case QLMControlType::kBoolean:
        return QLMFloatControl::create<QLMBooleanControl>;
    case QLMControlType::kCycle:
        return QLMFloatControl::create<QLMCycleControl>;
    case QLMControlType::kItemized:
        return QLMFloatControl::create<QLMItemizedControl>;
    case QLMControlType::kNumber:
        return QLMFloatControl::create<QLMNumberControl>;
    case QLMControlType::kToggle:
        return QLMFloatControl::create<QLMToggleControl>;
    case QLMControlType::kNoteSlider:
        return QLMFloatControl::create<QLMNoteSlider>;
    case QLMControlType::kGrid:
        return QLMFloatControl::create<QLMGridControl>;
    case QLMControlType::kPreset:
        return QLMFloatControl::create<QLMPresetControl>;
    case QLMControlType::kSlider:
        break;
    }
    // Reached by kSlider and by any value the switch does not name.
    return QLMFloatControl::create<QLMVerticalSlider>;
}

// A cell 40 by 60 with a marginX of 2 leaves 36 by 56; one 26 high keeps its full height.
ui::Rect QLMParameterControl::innerBounds(double marginX) const {
    return bounds().inset(marginX, bounds().height > kLowCellHeight ? kMargin : 0);
}

QLMParameterControl::InteriorFrames QLMParameterControl::calculateInteriorFrames() const {
    // A parameter with a range shows no label of its own here, whatever display it asks for.
    const QLMLabelDisplay display = mParameter.range ? QLMLabelDisplay::kHidden : mParameter.labelDisplay;
    InteriorFrames frames{.slider = innerBounds(kMargin)};
    // The cut shortens the slider's frame by the strip it returns: of 56 inside the margins the
    // label takes 18 and the slider keeps 38.
    if (display != QLMLabelDisplay::kHidden)
        frames.label = frames.slider.cut(QLMParameter::labelEdge(), kLabelHeight);
    return modInteriorFramesForTypeWithLabelDisplay(frames, display);
}

QLMParameterControl::InteriorFrames
QLMParameterControl::modInteriorFramesForTypeWithLabelDisplay(InteriorFrames frames,
                                                              QLMLabelDisplay display) const {
    auto& [slider, label] = frames;
    // The label frame is the control's own frame moved down, so their middles are 28 apart however
    // tall the control is.
    if (mParameter.controlType != QLMControlType::kSlider)
        return {slider, slider.offset(0, -kCloseLabelDrop)};
    // The slider loses 6 at each end, so 38 becomes 26, and the label moves up by 6.
    if (!mParameter.horizontal)
        return {slider.inset(0, kSliderShift), label.offset(0, kSliderShift)};

    // The names refer into frames, so these cuts also hold for the early return below. An inner
    // width of 116 leaves 82.
    slider.cut(ui::Edge::kLeft, kHorizontalSliderLeft);
    slider.cut(ui::Edge::kRight, kHorizontalSliderRight);
    if (display == QLMLabelDisplay::kHidden)
        return frames;
    // Growing by 4 and dropping by 6 moves the lower edge down 6 and the upper edge down only 2.
    // This has to come before the close label is placed, as that is measured from the final slider
    // frame.
    slider.height += kHorizontalSliderGrowth;
    slider.y -= kSliderShift;
    const bool close = display == QLMLabelDisplay::kCloseBelow;
    return {slider, close ? slider.offset(0, -kCloseLabelDrop) : label.offset(0, kSliderShift)};
}

void QLMParameterControl::draw(ui::Context& context) {
    // An empty label frame is how a hidden label is skipped. The frame is brought to whole
    // coordinates before the image is fitted into it.
    if (mLabel && !rLabel().isEmpty())
        context.drawImage(mLabel, SituatedRectInsideRectForImage(mLabel, rLabel().integral()), kLabelOpacity);
    QLMBorderRectWithBorderSpec(context, mParameter.border, bounds().inset(1, 1),
                                QLMUITheme::theme().interiorBorderColor);
}

void QLMParameterControl::themeUpdated() {
    setNeedsDisplay();
    // Given to the control directly, because the cell's setter skips an unchanged value while the
    // user holds the control.
    mPrimaryControl->setFloatValue(floatValue());
}

} // namespace qlm
