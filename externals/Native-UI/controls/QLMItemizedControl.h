#pragma once

#include "externals/Native-UI/controls/QLMCycleControl.h"
#include "platform/system/Token.h"

namespace qlm {

/// A cycle control with a menu of all its choices. Up and Down open the menu; so does a click on the pill,
/// if there are crementers beside it to step with.
class QLMItemizedControl : public QLMCycleControl {
public:
    using QLMCycleControl::QLMCycleControl;

    bool incrementWithArrow(ui::Key arrow, QLMGranularityType granularity) override;
    void pulse(bool forward) override;

    /// The mark at the right end of the pill.
    [[nodiscard]] const ui::TextLayer& dropdown() const { return mDropdown; }

protected:
    void build() override;
    void handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    [[nodiscard]] ui::Rect rectAvailableForTextDisplay() const override;
    void typesetAttributedStringValue(const ui::Text& text, const ui::Paint& fill) override;

private:
    [[nodiscard]] ui::Menu menu();
    void popupItemizedOptions();
    void handleClickOnMenuItem(float index);

    ui::TextLayer mDropdown;
    sys::Token mPendingPopup;
};

} // namespace qlm
