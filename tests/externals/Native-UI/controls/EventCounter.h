#pragma once

#include "platform/ui/View.h"

namespace qlm::test {

/// A superview that counts the mouse events passed up to it.
struct EventCounter : ui::View {
    using View::View;

    void mouseDown(const ui::MouseEvent&) override { ++presses; }
    void mouseDragged(const ui::MouseEvent&) override { ++others; }
    void mouseUp(const ui::MouseEvent&) override { ++others; }
    void scrollWheel(const ui::ScrollEvent&) override { ++others; }

    int presses = 0;
    int others = 0;
};

} // namespace qlm::test
