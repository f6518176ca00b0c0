/*
 * Lists the tilt equaliser's parameters twice: as numbers in Pid and as a table of their names,
 * ranges and kinds. Other code finds a row by its Pid, so the two must run in the same order. The
 * cut filters also take their off positions from the limits in this table.
 */
#pragma once

#include "externals/GenericAudio/QLMParameterSpec.h"

namespace qlm::ux52 {

using namespace rows;

/// The tilt equaliser's parameters. Saved sessions and automation depend on their names and order.
enum Pid {
    kMasterOnOff,
    kTiltGain,
    kTiltRangeLow,
    kTiltRangeHigh,
    kTiltRangeLink,
    kTiltRangeLinkRatio,
    kTiltLoudnessMode,
    kOutputGain,
    kMeterMode,
    kFilterRangeLow,
    kFilterRangeHigh,
    kFilterRangeLink,
    kFilterRangeLinkRatio,
    kFilterListenLow,
    kFilterSlopeLow,
    kFilterResonanceLow,
    kFilterSlopeLink,
    kFilterSlopeLinkRatio,
    kFilterResonanceLink,
    kFilterResonanceLinkRatio,
    kFilterListenHigh,
    kFilterSlopeHigh,
    kFilterResonanceHigh,
    // Not a parameter but the size of the table, so it has to stay last.
    kPidCount,
};

// The order is that of the labels in the "Meter Mode" row.
enum class MeterMode { kPre, kPost, kDifference };

// A row left out at the end would not stop the build, as the array fills up with default entries,
// and one left out in the middle would shift the rows after it. The limits of the two filter
// frequencies do more than bound the sliders: QLMCutShape::isOn() compares with them, so moving
// one also moves the point at which that cut is off.
inline constexpr std::array<QLMParameterSpec, kPidCount> kParameters{
    toggle("Master On/Off", kOn),
    decibels("Tilt Gain", -12, 12),
    frequency("Tilt Range Low", 10, 20),
    frequency("Tilt Range High", 10, 20000),
    pairLink("Tilt Range Link", kOn),
    frequency("Tilt Range Link Ratio", 10, 20000).notAutomatable(),
    choice("Tilt Loudness Mode", {"Auto", "Norm", "Treble", "Bass"}, 0),
    fader("Output Gain"),
    choice("Meter Mode", {"Pre", "Post", "Diff"}, MeterMode::kPre).notAutomatable(),
    frequency("Filter Range Low", 4, 4).atMinimum("Off"),
    frequency("Filter Range High", 4, 24000).atMaximum("Off"),
    pairLink("Filter Range Link", kOn),
    frequency("Filter Range Link Ratio", 4, 24000).atMaximum("Off").notAutomatable(),
    toggle("Filter Listen Low", kOff).labelled({"Listen", "Listen"}),
    whole("Filter Slope Low", 6, 48, 12, "dB/Oct").showingDecimals(1),
    decibels("Filter Resonance Low", 0, 18),
    pairLink("Filter Slope Link", kOff),
    percent("Filter Slope Link Ratio", 6, 48, 6).notAutomatable(),
    pairLink("Filter Resonance Link", kOff),
    percent("Filter Resonance Link Ratio", 0, 18, 0).notAutomatable(),
    toggle("Filter Listen High", kOff).labelled({"Listen", "Listen"}),
    whole("Filter Slope High", 6, 48, 12, "dB/Oct").showingDecimals(1),
    decibels("Filter Resonance High", 0, 18),
};

/// The top of the range of the host's "Preset" parameter, and its number of steps.
inline constexpr int kLastPreset = 17;

} // namespace qlm::ux52
