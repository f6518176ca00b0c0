/*
 * Describes the plugin's window as data: where its groups and controls lie, which sketch it draws
 * and which range ends are tied together. layout() holds the geometry, and window() joins it to
 * the sketch class and the partner rules in one shared description.
 */
#include "plugins/QLMUx52/src/ui/QLMUx52Window.h"

#include "externals/Native-UI/window/QLMWindowDescription.h"
#include "plugins/QLMUx52/src/ui/QLMUx52ParameterSketch.h"
#include "plugins/common/ui/QLMPartnerRules.h"

namespace qlm::ux52 {
namespace {

/// The clumps of config.toml, in its order.
enum Cid { kPower, kTilt, kOutput, kFilters, kLowCutDetail, kHighCutDetail };

// clang-format off
QLMWindowLayout layout() {
    // Frames, labels and cells are x, y, width and height, while borders and separators are the
    // two end points of a line: {0, 79, 364, 79} runs across the tilt clump at y 79. Cells, labels
    // and borders count from the corner of their clump, and clump frames from that of the window.
    // The clumps of the main view fill 468 by 330, as 364 + 104 and 132 + 198 show. The detail
    // clumps overlap them, from x 14 to 254 and from 254 to 454, which leaves 14 on either side.
    // Moving a clump edge means moving the matching separator too.
    return {
        .clumps = {
            {kTilt,          {.frame = {0, 132, 364, 198}, .label = {44, 159, 320, 39},
                              .interiorBorders = {{44, 0, 44, 198}, {0, 79, 364, 79}, {0, 159, 364, 159}},
                              .taggedLabels = {{'z', {0, 79, 44, 80}}, {'y', {0, 0, 44, 79}}}}},
            {kOutput,        {.frame = {364, 0, 104, 330}, .interiorBorders = {{0, 247, 104, 247}}}},
            {kFilters,       {.frame = {0, 0, 364, 132}, .label = {44, 88, 320, 44},
                              .interiorBorders = {{44, 0, 44, 132}, {0, 88, 364, 88}},
                              .taggedLabels = {{'z', {0, 0, 44, 88}}}}},
            {kLowCutDetail,  {.frame = {14, 14, 240, 302}, .label = {40, 259, 200, 43},
                              .interiorBorders = {{40, 0, 40, 302}, {0, 87, 240, 87}, {0, 173, 240, 173},
                                                  {40, 259, 240, 259}},
                              .taggedLabels = {{'z', {0, 87, 40, 86}}, {'y', {0, 0, 40, 87}}}}},
            {kHighCutDetail, {.frame = {254, 14, 200, 302}, .label = {0, 259, 200, 43},
                              .interiorBorders = {{0, 87, 200, 87}, {0, 173, 200, 173}, {0, 259, 200, 259}}}},
        },
        .cells = {
            {kTiltGain,             {44, 79, 320, 80}},
            {kTiltRangeLow,         {44, 41.5, 320, 28}},
            {kTiltRangeHigh,        {44, 5.5, 320, 28}},
            {kTiltRangeLink,        {44, 0, 320, 79}},
            {kTiltRangeLinkRatio,   {44, 0, 320, 79}},
            {kTiltLoudnessMode,     {0, 247, 104, 83}},
            {kOutputGain,           {0, 0, 104, 247}},
            {kFilterRangeLow,       {44, 46, 320, 28}},
            {kFilterRangeHigh,      {44, 10, 320, 28}},
            {kFilterRangeLink,      {44, 0, 320, 88}},
            {kFilterRangeLinkRatio, {44, 0, 320, 88}},
            {kFilterListenLow,      {40, 173, 200, 86}},
            {kFilterSlopeLow,       {40, 87, 200, 86}},
            {kFilterResonanceLow,   {40, 0, 200, 87}},
            {kFilterListenHigh,     {0, 173, 200, 86}},
            {kFilterSlopeHigh,      {0, 87, 200, 86}},
            {kFilterResonanceHigh,  {0, 0, 200, 87}},
        },
        .mainSeparators = {{364, 0, 364, 330}, {0, 132, 364, 132}},
        .drawerSeparators = {{254, 14, 254, 316}},
    };
}
// clang-format on

} // namespace

const QLMWindowDescription& window() {
    // The description is built on the first call and kept until the program ends, so the returned
    // reference stays valid. Each range appears twice among the partners, once from either end, so
    // that there is a rule whichever end is moved: octaveAbove for the high end, octaveBelow for
    // the low one.
    static const QLMWindowDescription description{
        .layout = layout(),
        .sketch = sketchClassNamed<ParameterSketch>(QLM_UNIQUE_CLASS_PREFIX "ParameterSketch"),
        .partners = {{kTiltRangeLow, kTiltRangeHigh, octaveAbove},
                     {kTiltRangeHigh, kTiltRangeLow, octaveBelow},
                     {kFilterRangeLow, kFilterRangeHigh, octaveAbove},
                     {kFilterRangeHigh, kFilterRangeLow, octaveBelow}},
    };
    return description;
}

} // namespace qlm::ux52
