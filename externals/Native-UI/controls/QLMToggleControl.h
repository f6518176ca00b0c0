#pragma once

#include <deque>

#include "externals/Native-UI/controls/QLMFloatControl.h"
#include "platform/system/Token.h"
#include "platform/ui/TextLayer.h"

namespace qlm {

/// A row of names with a frame round the chosen one; the value is its index. A press or a drag picks the
/// name under the mouse. With only two names a quick click flips them instead, wherever it lands.
class QLMToggleControl : public QLMFloatControl {
public:
    using QLMFloatControl::QLMFloatControl;

    /// A value that is no index dims every name and leaves the frame where it was.
    void setFloatValue(float value) override;

    /// One segment for each name.
    [[nodiscard]] const std::deque<ui::TextLayer>& values() const { return mValues; }
    [[nodiscard]] const ui::Layer& selected() const { return mSelected; }

protected:
    void build() override;
    void handleMouseDownWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    void handleMouseDraggedWithEvent(const QLMEvent& event, QLMGranularities granularities) override;
    void handleMouseUpWithEvent(const QLMEvent& event, QLMGranularities granularities) override;

private:
    void layOutSegments();
    void moveSelectionTo(const ui::Rect& segment);
    void toggleDraggedToPointFromEvent(const QLMEvent& event);

    std::deque<ui::TextLayer> mValues;
    ui::Layer mSelected;
    /// One for each press of the last moment, oldest first.
    std::deque<sys::Token> mHoldTimers;
    /// The press has picked a segment, so its release flips nothing.
    bool mDidDrag = false;
    /// The press has been released.
    bool mCaughtUp = false;
};

} // namespace qlm
