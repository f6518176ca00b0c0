#pragma once

#include <deque>

#include "externals/Native-UI/controls/QLMFloatControl.h"
#include "platform/ui/TextLayer.h"

namespace qlm {

/// The parameter's cue symbols, each at a place of its own; the value is the index of the chosen one.
/// A press or a drag chooses the symbol under the mouse, and a fine drag goes by x alone.
class QLMNoteSlider : public QLMFloatControl {
public:
    using QLMFloatControl::QLMFloatControl;

    /// A value outside the list chooses no symbol.
    void setFloatValue(float value) override;
    /// A coarse step that would leave the range is not taken at all.
    [[nodiscard]] float incrementedValueForArrow(ui::Key arrow,
                                                 QLMGranularityType granularity) const override;

    /// The area that the symbols' positions, from 0 to 1, are spread over.
    [[nodiscard]] ui::Rect availableRect() const;
    /// A symbol that has no position is left out.
    [[nodiscard]] const std::deque<ui::TextLayer>& symbols() const { return mSymbols; }

protected:
    void build() override;
    void handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    void handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities granularities) override;

private:
    [[nodiscard]] ui::Rect frameAtPosition(ui::Point position) const;
    void styleSymbol(ui::Layer& symbol, bool chosen) const;
    void positionSelectionWithReferenceFrame(const ui::Rect& symbolFrame);
    void selectIndexFromEvent(const QLMEvent& event, bool ignoringHeight);

    std::deque<ui::TextLayer> mSymbols;
};

} // namespace qlm
