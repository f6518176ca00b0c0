/*
 * Describes the window as data: where its clumps and cells lie, which sketch it shows and which
 * parameters move others. layout() holds the geometry, and window() joins it with the links and
 * partner rules into one description that is built once. The clumps' frames are in window
 * coordinates, while labels, inner borders and nearly all cells are relative to their clump.
 */
#include "plugins/QLMUx40/src/ui/QLMUx40Window.h"

#include "externals/Native-UI/window/QLMWindowDescription.h"
#include "plugins/QLMUx40/commons/QLMUx40Parameters.h"
#include "plugins/QLMUx40/src/ui/QLMUx40ParameterSketch.h"
#include "plugins/common/ui/QLMPartnerRules.h"

namespace qlm::ux40 {
namespace {

/// The clumps of config.toml, in its order.
enum Cid {
    // This has no frame in layout(), but it must keep its place, or the numbers of the clumps
    // after it would no longer match the configuration.
    kPower,
    kMidStrip,
    kSideStrip,
    kWidth,
    kMonoBelow,
    kRouting,
    kMidPanning,
    kSidePanning,
    kMidTilt,
    kSideTilt
};

// clang-format off
QLMClumpLayout panClump(double x) {
    // The cell takes the 83 units up to the border and the label the other 49, 132 in all. The
    // frame runs from 235, where the tilt clump ends, to 367, where the routing begins. A new
    // height therefore moves its neighbours and the drawer separators too.
    return {.frame = {x, 235, 206, 132}, .label = {0, 83, 206, 49}, .interiorBorders = {{0, 83, 206, 83}}};
}

QLMClumpLayout tiltClump(double x) {
    // Three bands make up the 221 units: 73 for the loudness mode, 100 for the range and 48 for
    // the label. The two borders lie at their limits, 73 and 173.
    return {.frame = {x, 14, 206, 221}, .label = {0, 173, 206, 48},
            .interiorBorders = {{0, 73, 206, 73}, {0, 173, 206, 173}}};
}

// Two cells go by the window and not by a clump: the pan link and the tilt link. Both are 36 wide
// from 202, so they are centred on 220, the line between the mid and side clumps, at the height of
// those clumps' labels. Cells in a row have to fill their clump: 315 and 125 make 440 for the
// width, and 137, 137 and 138 make 412 for the routing. The range link and its ratio share the
// whole band of 100 units in which the low and high cells also lie.
QLMWindowLayout layout() {
    return {
        .clumps = {
            {kMidStrip,    {.frame = {0, 176, 220, 294}, .label = {0, 252, 220, 42},
                            .interiorBorders = {{110, 0, 110, 252}, {110, 42, 220, 42}, {110, 84, 220, 84},
                                                {0, 252, 220, 252}}}},
            {kSideStrip,   {.frame = {220, 176, 220, 294}, .label = {0, 252, 220, 42},
                            .interiorBorders = {{110, 0, 110, 252}, {0, 42, 110, 42}, {0, 84, 110, 84},
                                                {0, 252, 220, 252}}}},
            {kWidth,       {.frame = {0, 117, 440, 59}, .interiorBorders = {{315, 0, 315, 59}}}},
            {kMonoBelow,   {.frame = {0, 0, 440, 117}, .label = {0, 72, 440, 45},
                            .interiorBorders = {{110, 0, 110, 72}, {330, 0, 330, 72}, {0, 72, 440, 72}}}},
            {kRouting,     {.frame = {14, 367, 412, 89},
                            .interiorBorders = {{137, 0, 137, 89}, {274, 0, 274, 89}}}},
            {kMidPanning,  panClump(14)},
            {kSidePanning, panClump(220)},
            {kMidTilt,     tiltClump(14)},
            {kSideTilt,    tiltClump(220)},
        },
        .cells = {
            {kMidGain,                {0, 0, 110, 252}},
            {kMidTiltGain,            {110, 84, 110, 168}},
            {kMidSolo,                {110, 42, 110, 42}},
            {kMidMute,                {110, 0, 110, 42}},
            {kSideGain,               {110, 0, 110, 252}},
            {kSideTiltGain,           {0, 84, 110, 168}},
            {kSideSolo,               {0, 42, 110, 42}},
            {kSideMute,               {0, 0, 110, 42}},
            {kStereoWidth,            {0, 0, 315, 59}},
            {kStereoWidthMode,        {315, 0, 125, 59}},
            {kMonoBelowStrength,      {0, 0, 110, 72}},
            {kMonoBelowFreq,          {110, 0, 220, 72}},
            {kMonoBelowBassMakeup,    {330, 0, 110, 72}},
            {kMonoBelowListen,        {394, 74, 36, 41}},
            {kInputMode,              {0, 0, 137, 89}},
            {kOutputMode,             {137, 0, 137, 89}},
            {kFlipLR,                 {274, 0, 138, 89}},
            {kMidPan,                 {0, 0, 206, 83}},
            {kAdvancedPanLink,        {202, 320, 36, 45}},
            {kSidePan,                {0, 0, 206, 83}},
            {kMidTiltRangeLow,        {0, 133, 206, 28}},
            {kMidTiltRangeHigh,       {0, 97, 206, 28}},
            {kMidTiltRangeLink,       {0, 73, 206, 100}},
            {kMidTiltRangeLinkRatio,  {0, 73, 206, 100}},
            {kMidTiltLoudnessMode,    {0, 0, 206, 73}},
            {kAdvancedTiltLink,       {202, 189, 36, 44}},
            {kSideTiltRangeLow,       {0, 133, 206, 28}},
            {kSideTiltRangeHigh,      {0, 97, 206, 28}},
            {kSideTiltRangeLink,      {0, 73, 206, 100}},
            {kSideTiltRangeLinkRatio, {0, 73, 206, 100}},
            {kSideTiltLoudnessMode,   {0, 0, 206, 73}},
        },
        .rangeLabels = {{kMidTiltRangeHigh, {0, -10, 206, 14}}, {kSideTiltRangeHigh, {0, -10, 206, 14}}},
        .mainSeparators = {{0, 117, 440, 117}, {0, 176, 440, 176}, {220, 176, 220, 470}},
        .drawerSeparators = {{220, 14, 220, 367}, {14, 235, 426, 235}, {14, 367, 426, 367}},
    };
}
// clang-format on

/// Soloing one channel ends the other's solo.
float exclusiveSolo(float solo, float otherSolo) {
    // The result is the other channel's new solo. With the side soloed, switching on the mid's
    // solo returns 0 and ends the side's. Switching a solo off returns the other value as it was.
    return solo == 1 ? 0 : otherSolo;
}

} // namespace

const QLMWindowDescription& window() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. Each partner pair is entered twice, once from either side, so that a change to
    // one parameter can act on the other whichever is moved.
    static const QLMWindowDescription description{
        .layout = layout(),
        .sketch = sketchClassNamed<ParameterSketch>(QLM_UNIQUE_CLASS_PREFIX "ParameterSketch"),
        .links = kLinks,
        .partners = {{kMidSolo, kSideSolo, exclusiveSolo},
                     {kSideSolo, kMidSolo, exclusiveSolo},
                     {kMidTiltRangeLow, kMidTiltRangeHigh, octaveAbove},
                     {kMidTiltRangeHigh, kMidTiltRangeLow, octaveBelow},
                     {kSideTiltRangeLow, kSideTiltRangeHigh, octaveAbove},
                     {kSideTiltRangeHigh, kSideTiltRangeLow, octaveBelow}},
    };
    return description;
}

} // namespace qlm::ux40
