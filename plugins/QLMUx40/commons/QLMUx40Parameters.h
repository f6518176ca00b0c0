#pragma once

#include "externals/GenericAudio/QLMParameterLink.h"
#include "externals/GenericAudio/QLMParameterSpec.h"

namespace qlm::ux40 {

using namespace rows;

/// The mid/side processor's parameters. Saved sessions and automation depend on their names and order.
enum Pid {
    kMasterOnOff,
    kMidGain,
    kMidTiltGain,
    kMidSolo,
    kMidMute,
    kSideGain,
    kSideTiltGain,
    kSideSolo,
    kSideMute,
    kStereoWidth,
    kStereoWidthMode,
    kMonoBelowStrength,
    kMonoBelowFreq,
    kMonoBelowBassMakeup,
    kMonoBelowListen,
    kInputMode,
    kOutputMode,
    kFlipLR,
    kMidPan,
    kAdvancedPanLink,
    kSidePan,
    kMidTiltRangeLow,
    kMidTiltRangeHigh,
    kMidTiltRangeLink,
    kMidTiltRangeLinkRatio,
    kMidTiltLoudnessMode,
    kAdvancedTiltLink,
    kSideTiltRangeLow,
    kSideTiltRangeHigh,
    kSideTiltRangeLink,
    kSideTiltRangeLinkRatio,
    kSideTiltLoudnessMode,
    kPidCount,
};

enum class WidthMode { kWidth, kNatural, kShufflerA, kShufflerB, kShufflerC, kBlend };
/// What the two channels carry, at the input or at the output.
enum class ChannelMode { kLeftRight, kMidSide };

/// The channels of a mid/side block.
enum Channel : uint32_t { kMid, kSide };

/// The parameters of one channel's tilt.
struct TiltPids {
    Pid gain, low, high, loudnessMode;
};

/// By channel.
inline constexpr std::array<TiltPids, 2> kTiltPids{{
    {kMidTiltGain, kMidTiltRangeLow, kMidTiltRangeHigh, kMidTiltLoudnessMode},
    {kSideTiltGain, kSideTiltRangeLow, kSideTiltRangeHigh, kSideTiltLoudnessMode},
}};

inline constexpr std::array<QLMParameterSpec, kPidCount> kParameters{
    toggle("Master On/Off", kOn),
    fader("Mid Gain"),
    decibels("Mid Tilt Gain", -12, 12),
    toggle("Mid Solo", kOff).labelled({"SOLO", "SOLO"}),
    toggle("Mid Mute", kOff).labelled({"MUTE", "MUTE"}),
    fader("Side Gain"),
    decibels("Side Tilt Gain", -12, 12),
    toggle("Side Solo", kOff).labelled({"SOLO", "SOLO"}),
    toggle("Side Mute", kOff).labelled({"MUTE", "MUTE"}),
    percent("Stereo Width", 0, 200, 100),
    choice("Stereo Width Mode", {"Width", "Natural", "Shuffler A", "Shuffler B", "Shuffler C", "M/S Blend"},
           WidthMode::kWidth),
    percent("Mono Below Strength", 0, 100, 100),
    frequency("Mono Below Freq", 4, 4).inWholeNumbers().atMinimum("Off").atMaximum("Mono"),
    percent("Mono Below Bass Makeup", 0, 200, 0),
    toggle("Mono Below Listen", kOff),
    choice("Input Mode", {"Left | Right", "Mid | Side"}, ChannelMode::kLeftRight),
    choice("Output Mode", {"Left | Right", "Mid | Side"}, ChannelMode::kLeftRight),
    choice("Flip L/R", {"Left | Right", "Right | Left"}, kOff),
    percent("Mid Pan", -100, 100, 0),
    toggle("Advanced Pan Link", kOff),
    percent("Side Pan", -100, 100, 0),
    frequency("Mid Tilt Range Low", 10, 250),
    frequency("Mid Tilt Range High", 10, 20000),
    pairLink("Mid Tilt Range Link", kOn),
    frequency("Mid Tilt Range Link Ratio", 10, 20000).notAutomatable(),
    choice("Mid Tilt Loudness Mode", {"Auto", "Norm", "Treble", "Bass"}, 2),
    toggle("Advanced Tilt Link", kOn),
    frequency("Side Tilt Range Low", 10, 250),
    frequency("Side Tilt Range High", 10, 20000),
    pairLink("Side Tilt Range Link", kOn),
    frequency("Side Tilt Range Link Ratio", 10, 20000).notAutomatable(),
    choice("Side Tilt Loudness Mode", {"Auto", "Norm", "Treble", "Bass"}, 2),
};

/// What the side takes from the mid while a link is on. The tilt gains always stay apart.
inline constexpr auto kLinks = std::to_array<QLMParameterLink>({
    {kAdvancedPanLink, kMidPan, kSidePan},
    {kAdvancedTiltLink, kMidTiltRangeLow, kSideTiltRangeLow},
    {kAdvancedTiltLink, kMidTiltRangeHigh, kSideTiltRangeHigh},
    {kAdvancedTiltLink, kMidTiltRangeLink, kSideTiltRangeLink},
    {kAdvancedTiltLink, kMidTiltRangeLinkRatio, kSideTiltRangeLinkRatio},
    {kAdvancedTiltLink, kMidTiltLoudnessMode, kSideTiltLoudnessMode},
});

/// The top of the range of the host's "Preset" parameter, and its number of steps.
inline constexpr int kLastPreset = 22;

} // namespace qlm::ux40
