/*
 * Builds a control from a parameter, shows it in a test window and collects what it reports, so
 * that a test can press keys through arrow() and read back the value and the reports. choiceFor()
 * adapts parameterFor() to rows whose values are choices.
 */
#pragma once

#include "tests/externals/Native-UI/controls/ControlRecorder.h"
#include "tests/externals/Native-UI/controls/SampleParameters.h"
#include "tests/support/ui/TestWindow.h"

namespace qlm::test {

inline constexpr QLMParameterSpec kSwitchRow = rows::toggle("Sync", rows::kOff);
inline constexpr QLMParameterSpec kWaveRow = rows::choice("Wave", {"Sine", "Triangle", "Saw", "Square"}, 0);

inline QLMParameter choiceFor(const QLMParameterSpec& row,
                              QLMControlStyle style = QLMControlStyle::kDefault) {
    QLMParameter parameter = parameterFor(row, QLMUnit::kIndexed);
    parameter.controlStyle = style;
    // parameterFor() leaves 0.1 and 10 here, and neither suits a choice: an index moves by 1 at
    // each granularity.
    parameter.fineGranularity = parameter.coarseGranularity = 1;
    return parameter;
}

/// A control at its initial value, filling a window of its own, with a record of what it reports.
template <typename Control>
struct ShownControl {
    ShownControl(QLMParameter described, ui::Size size)
        : parameter(std::move(described)), window(size),
          control(QLMFloatControl::create<Control>(ui::Rect::at({}, size), parameter)) {
        recorder.watch(*control);
        control->setFloatValue(parameter.initialValue);
        window.show(*control);
    }

    Control* operator->() const { return control.get(); }
    Reports reports() { return recorder.take(); }
    /// The value after the key.
    float arrow(ui::Key key, QLMGranularityType granularity = QLMGranularityType::kDefault) {
        control->incrementWithArrow(key, granularity);
        return control->floatValue();
    }

    // The order matters: the control is built from this parameter, and is destroyed before the
    // window, the recorder and the parameter.
    QLMParameter parameter;
    ControlRecorder recorder;
    TestWindow window;
    std::unique_ptr<Control> control;
};

} // namespace qlm::test
