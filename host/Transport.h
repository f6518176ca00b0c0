#pragma once

#include "platform/aax/AAX_IMIDINode.h"

#include <atomic>

namespace qlm::host {

inline constexpr double kDefaultTempo = 120; ///< BPM

/// The timeline. It starts at beat 0, playing. Safe on any thread.
class Transport final : public AAX_ITransport, public AAX_IMIDINode {
public:
    void setTempo(double beatsPerMinute) { mTempo = beatsPerMinute; }
    void setPlaying(bool playing) { mPlaying = playing; }
    void locate(double beat) { mBeat = beat; }
    /// Moves on, if it is playing.
    void advance(double seconds);

    AAX_Result GetCurrentTempo(double* beatsPerMinute) const override;
    AAX_Result GetCurrentTickPosition(int64_t* ticks) const override;
    AAX_Result GetCurrentTicksPerBeat(uint32_t* ticks) const override;
    AAX_Result IsTransportPlaying(bool* playing) const override;
    [[nodiscard]] const AAX_ITransport* GetTransport() const override { return this; }

private:
    std::atomic<double> mTempo{kDefaultTempo};
    std::atomic<double> mBeat{0};
    std::atomic<bool> mPlaying{true};
};

} // namespace qlm::host
