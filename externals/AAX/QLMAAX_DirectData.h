#pragma once

#include "externals/AAX/QLMAAX_ContextLayout.h"
#include "platform/aax/AAX_CEffectDirectData.h"

namespace qlm {

/// The relay between the real-time context and the rest of an instance. On each tick of the host's timer it
/// brings out the meters and the latency, and takes in a request for a meter reset.
class QLMAAX_DirectData final : public AAX_CEffectDirectData {
public:
    static std::unique_ptr<AAX_IEffectDirectData> Create(const QLMProductDescription& product);

    explicit QLMAAX_DirectData(const QLMProductDescription& product) : mLayout(product) {}

    AAX_Result TimerWakeup_PrivateDataAccess(AAX_IPrivateDataAccess* access) override;

private:
    void relayMeters(AAX_IPrivateDataAccess& access);
    void relayMeterReset(AAX_IPrivateDataAccess& access);
    void relayLatency(AAX_IPrivateDataAccess& access);

    QLMAAX_ContextLayout mLayout;
    int32_t mLastLatency = 0;
};

} // namespace qlm
