/*
 * Defines the parameters as an enum of indices and a table of their names, ranges and defaults.
 * The two are matched by position alone, because kParameters[pid] is how a row is found, so a new
 * parameter needs its place in both.
 */
#pragma once

#include "externals/GenericAudio/QLMParameterSpec.h"

namespace qlm::vuro {

using namespace rows;

/// The tremolo's parameters. Saved sessions and automation depend on their names and order.
enum Pid {
    kMasterOnOff,
    kRateMode,
    kNote,
    kTempo,
    kTempoSync,
    kRate,
    kRateMultiplier,
    kDepth,
    kWave,
    kSymmetry,
    kBias,
    kTubeColor,
    kVuroType,
    kSwing,
    kPhaseOffset,
    kStereoPhase,
    kInputTrim,
    kOutputTrim,
    kVolumeComp,
    kTubeNoiseGain,
    kHQMode,
    // Stays last, so that its value is the number of parameters and sizes the table.
    kPidCount,
};

// The values of these enums are positions in the label lists below, so their order has to follow
// the labels: kHertz is 1 and stands for "Hz".
enum class RateMode { kBPM, kHertz };
enum class TempoSync { kManual, kSynced };
enum class VuroType {
    kNormal,
    kHarmonic,
    kDeepHarmonic,
    kBass,
    kTreble,
    kAir,
    kMidSide,
    kMidOnly,
    kSideOnly
};

// Plain numbers as defaults of a choice also count from 0: 6 selects "1/4" among the notes, and 2
// selects "1x" among the multipliers. The notes run from the longest to the shortest, with dotted
// and triplet lengths in between.
inline constexpr std::array<QLMParameterSpec, kPidCount> kParameters{
    toggle("Master On/Off", kOn),
    choice("Rate Mode", {"BPM", "Hz"}, RateMode::kHertz),
    choice("Note",
           {"1", "1/2 D", "1 T", "1/2", "1/4 D", "1/2 T", "1/4", "1/8 D", "1/4 T", "1/8", "1/16 D", "1/8 T",
            "1/16", "1/32 D", "1/16 T", "1/32"},
           6)
        .continuous(),
    tenths("Tempo", 30, 300, 120, "BPM").truncated(),
    choice("Tempo Sync", {"Manual", "Synced"}, TempoSync::kSynced),
    tenths("Rate", 0, 20, 4, "Hz"),
    choice("Rate Multiplier", {"1/4x", "1/2x", "1x", "2x", "4x", "8x", "16x", "32x"}, 2),
    percent("Depth", 0, 100, 100),
    percent("Wave", 0, 100, 50),
    percent("Symmetry", 0, 100, 50),
    percent("Bias", 0, 100, 50),
    percent("Tube Color", 0, 200, 100),
    choice("Vuro Type",
           {"Norm.", "Harmonic", "Deep Harm.", "Bass", "Treble", "Air", "Mid/Side", "Mid Only", "Side Only"},
           VuroType::kNormal),
    percent("Swing", -100, 100, 0),
    whole("Phase Offset", 0, 360, 0, "°"),
    whole("Stereo Phase", 0, 360, 0, "°").stereoOnly(),
    decibels("Input Trim", -24, 12),
    decibels("Output Trim", -24, 12),
    toggle("Volume Comp", kOn),
    decibels("Tube Noise Gain", -96, 24).atMinimum("Off"),
    toggle("HQ Mode", kOff).truncated(),
};

/// The top of the range of the host's "Preset" parameter, and its number of steps.
inline constexpr int kLastPreset = 61;

} // namespace qlm::vuro
