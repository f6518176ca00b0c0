#pragma once

#include "externals/Native-UI/controls/QLMCycleControl.h"

namespace qlm {

/// The current preset's name between two arrows that step through the presets. A press on the name changes
/// nothing; the delegate hears of it as a meaningless tap. It never shows a focus ring.
class QLMPresetControl : public QLMCycleControl {
public:
    using QLMCycleControl::QLMCycleControl;

    void setHighlit(bool /*highlit*/) override {}
    /// A preset is no host gesture: no interaction begins, and Option does not reset.
    void handleMouseDownEvent(const QLMEvent& event) override;
    void pulse(bool forward) override;

protected:
    void build() override;
    /// The arrows are at the ends of the control, not beside the pill.
    [[nodiscard]] bool includeCrementers() const override { return false; }
    /// Empty for a value that is no preset's index.
    [[nodiscard]] ui::Text attributedStringForFloatValue(float value) const override;
    [[nodiscard]] ui::Text attributedStringForStringValue(const std::string& string,
                                                          ui::Color color) const override;
    [[nodiscard]] ui::Rect rectAvailableForTextDisplay() const override;

private:
    struct Crementer {
        ui::TextLayer arrow;
        ui::Layer divider;

        [[nodiscard]] bool isHit(ui::Point point) const;
    };

    void addCrementer(Crementer& crementer, const char* symbol, ui::Edge edge);

    Crementer mPrevious;
    Crementer mNext;
};

} // namespace qlm
