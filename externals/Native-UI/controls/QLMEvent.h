#pragma once

#include "platform/ui/View.h"

namespace qlm {

/// A mouse event with its location in the coordinates of the control that is to handle it.
struct QLMEvent {
    QLMEvent(const ui::MouseEvent& event, const ui::View& view)
        : nsEvent(event), point(view.convertFromWindow(event.locationInWindow)) {}

    /// The same event as if it had happened somewhere else.
    [[nodiscard]] QLMEvent adjustedToPoint(ui::Point newPoint) const {
        QLMEvent copy = *this;
        copy.point = newPoint;
        copy.simulated = true;
        return copy;
    }

    /// As the window system sent it.
    ui::MouseEvent nsEvent;
    ui::Point point;
    bool simulated = false;
};

} // namespace qlm
