#pragma once

#include "externals/GenericAudio/QLMParameterSpec.h"

namespace qlm::tembal {

using namespace rows;

/// The panner's parameters. Saved sessions and automation depend on their names and order.
enum Pid {
    kMasterOnOff,
    kMasterPan,
    kLevelPanAmt,
    kLevelPanFlip,
    kDelayPanAmt,
    kDelayPanFlip,
    kDelayPanMult,
    kSpectralPanAmt,
    kSpectralPanFlip,
    kPhasePanAmt,
    kPhasePanFlip,
    kPhasePanMult,
    kLeftTrim,
    kRightTrim,
    kLeftPolarity,
    kRightPolarity,
    kFlipLR,
    kLevelPanLaw,
    kLevelPanVolComp,
    kPidCount,
};

/// How far the centre lies below the sides.
enum class PanLaw { kStereoBalancer, kMinus2_5dB, kMinus3dB, kMinus4_5dB, kMinus6dB };

inline constexpr std::array<QLMParameterSpec, kPidCount> kParameters{
    toggle("Master On/Off", kOn),
    percent("Master Pan", -100, 100, 0),
    percent("Level Pan Amt", 0, 100, 100),
    choice("Level Pan Flip", {"L | R", "R | L"}, kOff),
    percent("Delay Pan Amt", 0, 100, 0),
    choice("Delay Pan Flip", {"L | R", "R | L"}, kOff),
    choice("Delay Pan Mult", {"1x", "2x", "4x", "8x", "16x"}, 0),
    percent("Spectral Pan Amt", 0, 100, 0),
    choice("Spectral Pan Flip", {"L | R", "R | L"}, kOff),
    percent("Phase Pan Amt", 0, 100, 0),
    choice("Phase Pan Flip", {"L | R", "R | L"}, kOff),
    choice("Phase Pan Mult", {"1x", "2x"}, 0),
    decibels("Left Trim", -24, 12),
    decibels("Right Trim", -24, 12),
    choice("Left Polarity", {"Norm.", "Inv."}, kOff),
    choice("Right Polarity", {"Norm.", "Inv."}, kOff),
    choice("Flip L/R", {"Left | Right", "Right | Left"}, kOff),
    choice("Level Pan Law", {"Stereo Balancer", "-2.5 dB", "-3 dB", "-4.5 dB", "-6 dB"}, PanLaw::kMinus3dB),
    toggle("Level Pan Vol Comp", kOn),
};

/// The top of the range of the host's "Preset" parameter, and its number of steps.
inline constexpr int kLastPreset = 37;

} // namespace qlm::tembal
