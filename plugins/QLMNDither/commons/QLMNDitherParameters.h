#pragma once

#include "externals/GenericAudio/QLMParameterSpec.h"

namespace qlm::ndither {

using namespace rows;

/// The dither's parameters. Saved sessions and automation depend on their names and order.
enum Pid {
    kMasterOnOff,
    kBitDepth,
    kDitherAmount,
    kAutoBlanking,
    kNoiseShaping,
    kPidCount,
};

enum class BitDepth { k8, k12, k16, k20, k24 };
enum class DitherAmount { kNone, kLow, kOptimal, kHigh };
enum class NoiseShaping { kOptimal, kNone, kLow, kMedium, kHigh };

inline constexpr std::array<QLMParameterSpec, kPidCount> kParameters{
    toggle("Master On/Off", kOn),
    choice("Bit Depth", {"8 Bit", "12 Bit", "16 Bit", "20 Bit", "24 Bit"}, BitDepth::k24),
    choice("Dither Amount", {"None", "Low", "Optimal", "High"}, DitherAmount::kOptimal),
    toggle("Auto Blanking", kOn),
    choice("Noise Shaping", {"Optimal", "None", "Low", "Medium", "High"}, NoiseShaping::kOptimal),
};

/// The top of the range of the host's "Preset" parameter, and its number of steps.
inline constexpr int kLastPreset = 6;

} // namespace qlm::ndither
