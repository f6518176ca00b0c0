#pragma once

#include <optional>

#include "externals/Native-UI/controls/QLMCycleControl.h"
#include "externals/Native-UI/controls/QLMTransientBufferDisplay.h"

namespace qlm {

/// A readout in a coloured pill, changed by dragging along the parameter's axis or by typing. A darker bar
/// fills the pill up to the value, and each arrow fades as the value nears the end it points to.
class QLMNumberControl : public QLMCycleControl, public QLMTransientBufferDisplay {
public:
    using QLMCycleControl::QLMCycleControl;

    void setFloatValue(float value) override;
    void setPreventInteraction(bool prevent) override;

    void displayTransientBufferValue(const ui::Text& text) override;
    void discardTransientBufferValue() override;
    [[nodiscard]] double transientStringPreferredFontSize() const override;

    /// The bar, in the pill's coordinates.
    [[nodiscard]] const ui::Layer& ind() const { return mInd; }

protected:
    void build() override;
    void handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    void handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    void handleMouseUpWithEvent(const QLMEvent& event, QLMGranularities granularities) override;

    [[nodiscard]] bool includeCrementers() const override { return true; }
    [[nodiscard]] bool cycleArrows() const override { return false; }
    [[nodiscard]] bool incrementOnMouseUp() const override { return false; }
    [[nodiscard]] ui::Paint backgroundColorForFloatValue(float value) const override;
    [[nodiscard]] ui::Text attributedStringForFloatValue(float value) const override;
    [[nodiscard]] ui::Rect rectAvailableForTextDisplay() const override;
    void willUpdateHighlightWithFrame(const ui::Rect& frame, double rounding, bool inset) override;

private:
    void fillTo(float percentage);
    void fadeArrows(float percentage);
    void resetCursorRects();
    [[nodiscard]] double relevantValueFromEvent(const QLMEvent& event) const;
    [[nodiscard]] ui::Cursor relevantCursor() const;

    ui::Layer mInd;
    /// Where along the axis the mouse was last seen; nothing outside a drag.
    std::optional<double> mStartPoint;
    /// The value's position at the press, and how far the drag has taken it since.
    float mStartPercentage = 0;
    float mDiffWas = 0;
};

} // namespace qlm
