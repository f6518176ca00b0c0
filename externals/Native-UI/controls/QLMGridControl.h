#pragma once

#include <vector>

#include "externals/Native-UI/controls/QLMFloatControl.h"
#include "platform/ui/TextLayer.h"

namespace qlm {

/// A square grid of round cells with a ring on the chosen one and its name underneath. The value is the
/// cell's index in reading order. The grid is drawn once; a new value moves only the ring and the name.
class QLMGridControl : public QLMFloatControl {
public:
    using QLMFloatControl::QLMFloatControl;

    /// A value that has no cell leaves the ring where it was; one that has no name shows none.
    void setFloatValue(float value) override;
    /// Up and Down move by a whole row.
    [[nodiscard]] float incrementedValueForArrow(ui::Key arrow,
                                                 QLMGranularityType granularity) const override;

    /// The frames of the cells that can be chosen.
    [[nodiscard]] const std::vector<ui::Rect>& squares() const { return mSquares; }
    /// The ring.
    [[nodiscard]] const ui::Layer& current() const { return mCurrent; }
    /// The name.
    [[nodiscard]] const ui::TextLayer& strValue() const { return mStrValue; }

protected:
    void build() override;
    void handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    void handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities granularities) override;

private:
    /// Every place of the grid in reading order, filled or not.
    [[nodiscard]] std::vector<ui::Rect> places() const;
    void drawRules(ui::Context& context) const;
    void drawCells(ui::Context& context) const;
    void moveRingTo(const ui::Rect& cell);
    [[nodiscard]] float indexValueForEvent(const QLMEvent& event) const;

    ui::Layer mBg;
    ui::Layer mCurrent;
    ui::TextLayer mStrValue;
    /// The number of rows, and of columns.
    int mSquare = 0;
    ui::Rect mGrid;
    std::vector<ui::Rect> mSquares;
};

} // namespace qlm
