#pragma once

#include "platform/ui/Layer.h"
#include "platform/ui/Path.h"

namespace qlm::ui {

/// Strokes a path given in its own coordinates, not clipped to its bounds. A new path shows at once.
class ShapeLayer : public Layer {
public:
    [[nodiscard]] const Path& path() const { return mPath; }
    void setPath(const Path& path);

    /// Clear and 1 point wide by default.
    [[nodiscard]] Stroke stroke() const;
    void setStroke(const Stroke& stroke);
    void setStrokeColor(Color color);
    void setLineWidth(double width);
    void setDashes(std::vector<double> dashes);

private:
    [[nodiscard]] std::vector<Shape> shapes(const LayerState& shown) const override;

    Path mPath;
    Stroke mStroke;
};

} // namespace qlm::ui
