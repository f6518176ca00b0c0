#pragma once

#include "platform/ui/detail/Animator.h"
#include "platform/ui/detail/Painting.h"

namespace qlm::ui {

/// What is kept of a layer from one frame to the next.
struct LayerCache {
    /// Set on the root layer of a window only.
    Compositor* compositor = nullptr;

    bool wasShown = false;
    bool changed = true;
    /// A layer further down has changed or is moving.
    bool busyBelow = false;
    bool lookChanged = true;

    Image picture;
    /// The scale that `picture` was made for; 0 while it needs to be made again.
    double pictureScale = 0;
    std::vector<Shape> shapes;
    Image shadow;
    /// In the layer's coordinates: what it draws itself, and that with room for the shadow.
    Rect extent;
    Rect shadowExtent;

    LayerState shown;
    Transform toPixels;
    /// In the window's pixels: what the layer covers by itself, and with all its sublayers.
    QRect ownBox;
    QRect treeBox;
};

} // namespace qlm::ui
