/*
 * Keeps the position in beats and turns it into ticks when asked, so a new tempo affects only
 * later steps and not the beats already counted.
 */
#include "host/Transport.h"

#include <cmath>

namespace qlm::host {

namespace {
constexpr uint32_t kTicksPerBeat = 960000;
constexpr double kSecondsPerMinute = 60;
} // namespace

// Half a second at 120 BPM adds 0.5 * 120 / 60 = 1 beat. The addition is one atomic step, so a
// `locate` from another thread is not overwritten.
void Transport::advance(double seconds) {
    if (mPlaying)
        mBeat += seconds * mTempo / kSecondsPerMinute;
}

AAX_Result Transport::GetCurrentTempo(double* beatsPerMinute) const {
    *beatsPerMinute = mTempo;
    return AAX_SUCCESS;
}

AAX_Result Transport::GetCurrentTickPosition(int64_t* ticks) const {
    *ticks = std::llrint(mBeat * kTicksPerBeat);
    return AAX_SUCCESS;
}

AAX_Result Transport::GetCurrentTicksPerBeat(uint32_t* ticks) const {
    *ticks = kTicksPerBeat;
    return AAX_SUCCESS;
}

AAX_Result Transport::IsTransportPlaying(bool* playing) const {
    *playing = mPlaying;
    return AAX_SUCCESS;
}

} // namespace qlm::host
