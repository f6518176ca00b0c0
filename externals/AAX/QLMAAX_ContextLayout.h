#pragma once

#include "externals/AAX/QLMProductDescription.h"

namespace qlm {

/// Where each field lies in a product's real-time context. Registration, packets, callbacks and the relay
/// all take their indices from here.
struct QLMAAX_ContextLayout {
    explicit QLMAAX_ContextLayout(const QLMProductDescription& product)
        : parameterCount(static_cast<int>(product.engine.parameters.size())),
          hasTransport(product.tempoFollow.has_value()) {}

    static constexpr AAX_CFieldIndex kBypass = 0;
    static constexpr AAX_CFieldIndex kPrevBypass = 1;
    static constexpr AAX_CFieldIndex port(int pid) { return kPrevBypass + 1 + pid; }

    // In bytes.
    static constexpr uint32_t kValueSize = 4;
    static constexpr uint32_t kMeteringResultSize = 24;
    static constexpr uint32_t kListHolderSize = 24;
    static constexpr uint32_t kDSPHolderSize = 168;

    int parameterCount;
    bool hasTransport;

    AAX_CFieldIndex resetMeter = port(parameterCount);
    AAX_CFieldIndex audioIn = resetMeter + 1;
    AAX_CFieldIndex audioOut = audioIn + 1;
    AAX_CFieldIndex bufferLength = audioOut + 1;
    AAX_CFieldIndex sampleRate = bufferLength + 1;
    AAX_CFieldIndex latency = sampleRate + 1;
    AAX_CFieldIndex meteringResult = latency + 1;
    AAX_CFieldIndex inputList = meteringResult + 1;
    AAX_CFieldIndex outputList = inputList + 1;
    /// Only if `hasTransport`.
    AAX_CFieldIndex transport = outputList + 1;
    AAX_CFieldIndex dspHolder = hasTransport ? transport + 1 : transport;
};

} // namespace qlm
