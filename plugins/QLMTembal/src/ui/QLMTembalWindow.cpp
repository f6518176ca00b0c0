/*
 * Describes the window as data: where the clumps, cells and separators lie, which sketch is drawn
 * and how an amount's indicator is worked out. Clumps are placed in the window, while labels,
 * borders and cells are placed within their clump. The only code that runs on changing values is
 * the indicator's, which is handed over as a function pointer.
 */
#include "plugins/QLMTembal/src/ui/QLMTembalWindow.h"

#include "externals/Native-UI/window/QLMWindowDescription.h"
#include "plugins/QLMTembal/commons/QLMTembalParameters.h"
#include "plugins/QLMTembal/src/ui/QLMTembalParameterSketch.h"

#include <algorithm>
#include <cmath>

namespace qlm::tembal {
namespace {

/// The clumps of config.toml, in its order.
enum Cid { kPower, kPan, kLevel, kDelay, kSpectral, kPhase, kInput, kLaw };

constexpr float kFurthestLean = 2; ///< points

/// The column of one way of panning, with or without a multiplier beside its flip.
QLMClumpLayout column(double x, bool hasMultiplier) {
    // Frames and labels are x, y, width, height, but borders are the two ends of a line. The
    // borders at 45 and 255 match the amount cell, which starts at 45 and is 210 high, so a change
    // to one needs the other.
    QLMClumpLayout layout{.frame = {x, 0, 100, 297},
                          .label = {0, 255, 100, 42},
                          .interiorBorders = {{0, 45, 100, 45}, {0, 255, 100, 255}}};
    // Splits the bottom 45 points at x = 60, where the 60 wide flip cell meets the 40 wide
    // multiplier cell.
    if (hasMultiplier)
        layout.interiorBorders.push_back({60, 0, 60, 45});
    return layout;
}

// clang-format off
QLMWindowLayout layout() {
    // The four columns are 100 wide and fill the 400 of the pan clump, which starts at 297, where
    // they end. The input and law clumps use the same coordinates again for the drawer: 14 + 186 =
    // 200 is both the edge between them and the drawer's separator.
    return {
        .clumps = {
            {kPan,      {.frame = {0, 297, 400, 75}}},
            {kLevel,    column(0, false)},
            {kDelay,    column(100, true)},
            {kSpectral, column(200, false)},
            {kPhase,    column(300, true)},
            {kInput,    {.frame = {14, 14, 186, 344}, .label = {0, 274, 186, 70},
                         .interiorBorders = {{0, 70, 186, 70}, {93, 70, 93, 274}, {0, 172, 186, 172},
                                             {0, 274, 186, 274}}}},
            {kLaw,      {.frame = {200, 14, 186, 344}, .label = {0, 274, 186, 70},
                         .interiorBorders = {{0, 70, 186, 70}, {0, 172, 186, 172}, {0, 274, 186, 274}}}},
        },
        .cells = {
            {kMasterPan,       {0, 0, 400, 75}},
            {kLevelPanAmt,     {0, 45, 100, 210}},
            {kLevelPanFlip,    {0, 0, 100, 45}},
            {kDelayPanAmt,     {0, 45, 100, 210}},
            {kDelayPanFlip,    {0, 0, 60, 45}},
            {kDelayPanMult,    {60, 0, 40, 45}},
            {kSpectralPanAmt,  {0, 45, 100, 210}},
            {kSpectralPanFlip, {0, 0, 100, 45}},
            {kPhasePanAmt,     {0, 45, 100, 210}},
            {kPhasePanFlip,    {0, 0, 60, 45}},
            {kPhasePanMult,    {60, 0, 40, 45}},
            {kLeftTrim,        {0, 172, 93, 102}},
            {kRightTrim,       {93, 172, 93, 102}},
            {kLeftPolarity,    {0, 70, 93, 102}},
            {kRightPolarity,   {93, 70, 93, 102}},
            {kFlipLR,          {0, 0, 186, 70}},
            {kLevelPanLaw,     {0, 172, 186, 102}},
            {kLevelPanVolComp, {0, 70, 186, 102}},
        },
        .mainSeparators = {{100, 0, 100, 297}, {200, 0, 200, 297}, {300, 0, 300, 297}, {0, 297, 400, 297}},
        .drawerSeparators = {{200, 14, 200, 358}},
    };
}
// clang-format on

/// How much of the master pan a stage applies, leaning to the side that it pans to.
std::optional<QLMScalarIndicator> amountIndicator(int64_t pid, QLMParameterSketch::Values values) {
    constexpr std::pair<Pid, Pid> kStages[]{{kLevelPanAmt, kLevelPanFlip},
                                            {kDelayPanAmt, kDelayPanFlip},
                                            {kSpectralPanAmt, kSpectralPanFlip},
                                            {kPhasePanAmt, kPhasePanFlip}};
    for (const auto& [amount, flip] : kStages) {
        if (pid != amount)
            continue;
        // A flipped stage pans the opposite way, so the sign is turned before the lean is taken
        // from it.
        const float pan = values[flip] == 0 ? values[kMasterPan] : -values[kMasterPan];
        // Both values are percentages, hence the division by 100 twice: an amount of 50 with a pan
        // of -80 gives 0.4. The lean reaches its limit of 2 points at a pan of just 2 %, so beyond
        // that it shows the side and not the distance.
        return QLMScalarIndicator{values[amount] * std::abs(pan) / (100 * 100),
                                  std::clamp(pan, -kFurthestLean, kFurthestLean)};
    }
    // Parameters other than the four amounts get no indicator from here.
    return std::nullopt;
}

} // namespace

const QLMWindowDescription& window() {
    static const QLMWindowDescription description{
        .layout = layout(),
        .sketch = sketchClassNamed<ParameterSketch>(QLM_UNIQUE_CLASS_PREFIX "ParameterSketch"),
        .scalarIndicator = amountIndicator,
    };
    return description;
}

} // namespace qlm::tembal
