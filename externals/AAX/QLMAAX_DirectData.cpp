/*
 * Carries data between the private fields of the audio callbacks and the instance's other objects,
 * on the host's timer. Meters and latency travel out, and a reset request travels in as a 1 that
 * processBlock clears.
 */
#include "externals/AAX/QLMAAX_DirectData.h"

#include "externals/AAX/QLMAAX_Parameters.h"

namespace qlm {

std::unique_ptr<AAX_IEffectDirectData> QLMAAX_DirectData::Create(const QLMProductDescription& product) {
    return std::make_unique<QLMAAX_DirectData>(product);
}

AAX_Result QLMAAX_DirectData::TimerWakeup_PrivateDataAccess(AAX_IPrivateDataAccess* access) {
    relayMeters(*access);
    relayMeterReset(*access);
    relayLatency(*access);
    return AAX_SUCCESS;
}

void QLMAAX_DirectData::relayMeters(AAX_IPrivateDataAccess& access) {
    QLMMeteringResult result{};
    access.ReadPortDirect(mLayout.meteringResult, 0, sizeof result, &result);
    EffectParameters()->SetCustomData(kMeteringResultDataID, sizeof result, &result);
}

// Taking the request also clears it, so it is passed on once.
void QLMAAX_DirectData::relayMeterReset(AAX_IPrivateDataAccess& access) {
    constexpr float kRequested = 1;
    // The host pairs this object with the effect parameters of the same bundle.
    if (static_cast<QLMAAX_Parameters*>(EffectParameters())->takeMeterResetRequest())
        access.WritePortDirect(mLayout.resetMeter, 0, sizeof kRequested, &kRequested);
}

// Starts from the last value, so a read that delivers nothing counts as no change. Going from 0 to
// 64 tells the host once, and later ticks at 64 stay silent.
void QLMAAX_DirectData::relayLatency(AAX_IPrivateDataAccess& access) {
    int32_t latency = mLastLatency;
    access.ReadPortDirect(mLayout.latency, 0, sizeof latency, &latency);
    if (latency != mLastLatency)
        Controller()->SetSignalLatency(latency);
    mLastLatency = latency;
}

} // namespace qlm
