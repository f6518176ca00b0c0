/*
 * Sets out the four controls in a single clump and pairs that layout with the sketch class, for
 * the window code to build from.
 */
#include "plugins/QLMNDither/src/ui/QLMNDitherWindow.h"

#include "externals/Native-UI/window/QLMWindowDescription.h"
#include "plugins/QLMNDither/commons/QLMNDitherParameters.h"
#include "plugins/QLMNDither/src/ui/QLMNDitherParameterSketch.h"

namespace qlm::ndither {
namespace {

/// The clumps of config.toml, in its order.
enum Cid { kPower, kDither };

// clang-format off
QLMWindowLayout layout() {
    // The four cells of 200 by 125 tile the 400 by 250 frame, so a new size for one affects its
    // neighbours and the borders.
    return {
        .clumps = {
            {kDither, {.frame = {0, 0, 400, 250}, .interiorBorders = {{200, 0, 200, 250}, {0, 125, 400, 125}}}},
        },
        .cells = {
            {kBitDepth,     {0, 125, 200, 125}},
            {kDitherAmount, {200, 125, 200, 125}},
            {kAutoBlanking, {0, 0, 200, 125}},
            {kNoiseShaping, {200, 0, 200, 125}},
        },
    };
}
// clang-format on

} // namespace

const QLMWindowDescription& window() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static const QLMWindowDescription description{
        .layout = layout(),
        .sketch = sketchClassNamed<ParameterSketch>(QLM_UNIQUE_CLASS_PREFIX "ParameterSketch"),
    };
    return description;
}

} // namespace qlm::ndither
