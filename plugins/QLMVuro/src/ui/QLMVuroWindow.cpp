/*
 * Describes the tremolo's window as plain data: where each group of controls and each control
 * goes, which class draws the sketch, and how a tapped interval becomes a value. The layout table
 * and the tap rule are private to this place; window() joins them with the sketch's class when it
 * is first called and hands out that same object from then on.
 */
#include "plugins/QLMVuro/src/ui/QLMVuroWindow.h"

#include "externals/Native-UI/window/QLMWindowDescription.h"
#include "plugins/QLMVuro/commons/QLMVuroParameters.h"
#include "plugins/QLMVuro/src/ui/QLMVuroParameterSketch.h"

namespace qlm::vuro {
namespace {

/// The clumps of config.toml, in its order.
enum Cid { kPower, kTiming, kShape, kTone, kGroove, kPhase, kTrim, kLevel };

// clang-format off
QLMWindowLayout layout() {
    // Frames, labels and cells are x, y, width and height, while borders and separators run from
    // one point to another. Labels, borders and cells count from the corner of their own clump:
    // kWave at 74 in kShape, which starts at 222, lies at 296 in the window. The numbers tile, so
    // changing one means moving its neighbours: in kTiming the heights 77, 72, 60, 120 and 48 add
    // up to 377, where the label begins, and its 41 complete the 418.
    return {
        .clumps = {
            {kTiming, {.frame = {0, 0, 222, 418}, .label = {0, 377, 222, 41},
                       .interiorBorders = {{0, 77, 222, 77}, {0, 149, 222, 149}, {111, 149, 111, 209},
                                           {0, 209, 222, 209}, {0, 329, 222, 329}, {0, 377, 222, 377}}}},
            {kShape,  {.frame = {222, 0, 222, 418}, .label = {0, 377, 222, 41},
                       .interiorBorders = {{0, 77, 222, 77}, {74, 77, 74, 377}, {148, 77, 148, 377},
                                           {0, 377, 222, 377}}}},
            {kTone,   {.frame = {444, 0, 112, 418}, .label = {0, 377, 112, 41},
                       .interiorBorders = {{0, 77, 112, 77}, {0, 377, 112, 377}}}},
            {kGroove, {.frame = {14, 14, 352, 156}}},
            {kPhase,  {.frame = {14, 170, 352, 234}, .label = {0, 187, 352, 47},
                       .interiorBorders = {{0, 93, 352, 93}, {0, 187, 352, 187}}}},
            {kTrim,   {.frame = {366, 14, 176, 156}, .label = {0, 117, 176, 39},
                       .interiorBorders = {{88, 0, 88, 117}, {0, 117, 176, 117}}}},
            {kLevel,  {.frame = {366, 170, 176, 234}, .label = {0, 187, 176, 47},
                       .interiorBorders = {{0, 93, 176, 93}, {0, 187, 176, 187}}}},
        },
        .cells = {
            {kRateMode,       {0, 329, 222, 48}},
            {kNote,           {0, 209, 222, 120}},
            {kTempo,          {0, 149, 111, 60}},
            {kTempoSync,      {111, 149, 111, 60}},
            {kRate,           {0, 77, 222, 72}},
            {kRateMultiplier, {0, 0, 222, 77}},
            {kDepth,          {0, 77, 74, 300}},
            {kWave,           {74, 77, 74, 300}},
            {kSymmetry,       {0, 0, 222, 77}},
            {kBias,           {148, 77, 74, 300}},
            {kTubeColor,      {0, 77, 112, 300}},
            {kVuroType,       {0, 0, 112, 77}},
            {kSwing,          {0, 0, 352, 156}},
            {kPhaseOffset,    {0, 93, 352, 94}},
            {kStereoPhase,    {0, 0, 352, 93}},
            {kInputTrim,      {0, 0, 88, 117}},
            {kOutputTrim,     {88, 0, 88, 117}},
            {kVolumeComp,     {0, 93, 176, 94}},
            {kTubeNoiseGain,  {0, 0, 176, 93}},
            {kHQMode,         {4, 4, 70, 70}},
        },
        .mainSeparators = {{222, 0, 222, 418}, {444, 0, 444, 418}},
        .drawerSeparators = {{366, 14, 366, 404}, {14, 170, 542, 170}},
    };
}
// clang-format on

float tappedValue(int64_t pid, double seconds) {
    // Half a second between taps gives a tempo of 120 or a rate of 2; other parameters get 0. The
    // interval is a divisor, so it has to be above 0.
    return static_cast<float>(pid == kTempo ? 60 / seconds : pid == kRate ? 1 / seconds : 0);
}

} // namespace

const QLMWindowDescription& window() {
    // Built on the first call, which C++ lets happen only once even if threads race, and kept
    // until the program ends, so that callers may hold on to the reference.
    static const QLMWindowDescription description{
        .layout = layout(),
        .sketch = sketchClassNamed<ParameterSketch>(QLM_UNIQUE_CLASS_PREFIX "ParameterSketch"),
        .tapConversion = tappedValue,
    };
    return description;
}

} // namespace qlm::vuro
