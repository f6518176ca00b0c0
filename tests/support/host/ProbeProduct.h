#pragma once

#include "externals/AAX/QLMProductDescription.h"

/// A product that exists to show what the bridge and the host do to it. Its DSP multiplies by Gain,
/// reports Latency without causing any, and puts all that it is told into meter slots.
namespace qlm::test::probe {

enum Pid {
    kMasterOnOff,
    kGain,
    kLatency,
    kLink,
    kLeader,
    kFollower,
    kSync,
    kTempo,
    kMode,
    kCutoff,
    kPidCount
};

/// The slots below kPidCount hold the parameters. The first three here count calls.
enum Slot { kBlocks = kPidCount, kResets, kMeterResets, kBeat, kHostTempo, kPlaying, kSlotCount };

inline constexpr int kStartingLatency = 7;

[[nodiscard]] const QLMProductDescription& product();

/// How many of its DSPs exist.
[[nodiscard]] int liveDSPs();

} // namespace qlm::test::probe
