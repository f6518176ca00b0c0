#pragma once

#include "platform/ui/ShapeLayer.h"

namespace qlm {

/// The ring that shows keyboard focus: a rounded rectangle whose dashes march while it is visible.
/// It starts hidden, and is shown and hidden through its opacity.
class QLMFocusBorder : public ui::ShapeLayer {
public:
    /// The ring is drawn a little lighter than `color`.
    explicit QLMFocusBorder(ui::Color color);

    /// Reshapes the ring. The dashes are fitted to the new outline when the opacity is next set.
    void updateWithFrame(const ui::Rect& frame, double rounding);
    [[nodiscard]] double rounding() const { return mRounding; }

    void setOpacity(double opacity) override;

private:
    void animate(bool marching);

    double mRounding = 0;
};

} // namespace qlm
