/*
 * Ends the display of a typed number, finding the display side of a control by a cast; controls
 * without one are left alone.
 */
#include "externals/Native-UI/controls/QLMTransientBufferDisplay.h"

#include "externals/Native-UI/controls/QLMFloatControl.h"

namespace qlm {

void QLMTransientBufferDisplayClear(QLMFloatControl& control) {
    auto* display = dynamic_cast<QLMTransientBufferDisplay*>(&control);
    if (!display || !display->displayingTransientBufferValue())
        return;
    display->setDisplayingTransientBufferValue(false);
    display->discardTransientBufferValue();
}

} // namespace qlm
