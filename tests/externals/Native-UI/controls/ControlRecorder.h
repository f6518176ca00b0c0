#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "externals/Native-UI/controls/QLMFloatControl.h"
#include "platform/system/Numbers.h"

namespace qlm::test {

/// Reports in the order they were made: "value 12", "began", "ended", "discrete", ...
using Reports = std::vector<std::string>;

inline std::string nameOf(QLMInteractionState state) {
    return std::array{"began", "ended", "discrete"}.at(static_cast<size_t>(state));
}

/// Stands where a control's cell would, and writes down what the control reports.
class ControlRecorder final : public QLMFloatControlDelegate {
public:
    void watch(QLMFloatControl& control) {
        control.setDelegate(this);
        control.setAction([this, &control] { note("value " + sys::formatShortest(control.floatValue())); });
    }

    /// What has been reported since the last call.
    Reports take() { return std::exchange(mReports, {}); }

private:
    void note(std::string report) { mReports.push_back(std::move(report)); }

    void interactionDidChangeTo(QLMFloatControl&, QLMInteractionState state, const ui::MouseEvent*) override {
        note(nameOf(state));
    }
    void floatControlHasRequestedDocumentation(QLMFloatControl&) override { note("documentation"); }
    void floatControlDidTapMeaninglessly(QLMFloatControl&) override { note("meaningless tap"); }
    void wantsToPerformStaticConversionNamed(QLMFloatControl&, const std::string& name) override {
        note("convert " + name);
    }
    void wantsToDisplayModal(QLMFloatControl&, ui::View&) override { note("modal"); }
    void didPerformMetaAction(QLMFloatControl&, QLMMetaAction action, const QLMEvent*) override {
        note(std::array{"meta down", "meta drag", "meta up", "meta reset"}.at(static_cast<size_t>(action)));
    }

    Reports mReports;
};

} // namespace qlm::test
