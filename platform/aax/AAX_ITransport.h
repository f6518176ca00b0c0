#pragma once

#include "platform/aax/AAX.h"

/// The host's tempo and position. Safe on any thread, the real-time thread included.
class AAX_ITransport {
public:
    virtual ~AAX_ITransport() = default;

    virtual AAX_Result GetCurrentTempo(double* beatsPerMinute) const = 0;
    /// The position at the start of the present block.
    virtual AAX_Result GetCurrentTickPosition(int64_t* ticks) const = 0;
    virtual AAX_Result GetCurrentTicksPerBeat(uint32_t* ticks) const = 0;
    virtual AAX_Result IsTransportPlaying(bool* playing) const = 0;
};
