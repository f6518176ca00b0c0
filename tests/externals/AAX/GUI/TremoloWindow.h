#pragma once

#include "tests/support/window/WindowRig.h"

#include <gmock/gmock.h>

namespace qlm::test {

/// The tremolo's bundle with its window open and at rest. It has every kind of rule that the window knows of.
class TremoloWindow : public ::testing::Test {
protected:
    TremoloWindow() { window.settle(); }

    PlugInRig rig{"VuroControl"};
    WindowRig window{rig};
};

} // namespace qlm::test
