#pragma once

#include "externals/AAX/QLMAAX_ContextLayout.h"
#include "externals/GenericAudio/QLMPublicDSP.h"
#include "platform/aax/AAX_Callbacks.h"
#include "platform/aax/AAX_IMIDINode.h"

namespace qlm {

/// The real-time context of one instance, with a name and a type for each of the host's pointers.
/// The list and DSP holders are objects only between the init callback's add and remove actions.
struct SQLMAAX_Alg_Context {
    using ListHolder = std::unique_ptr<AudioBufferList>;
    struct DSPHolder {
        std::unique_ptr<QLMPublicDSP> dsp; ///< null, as are the lists, if it could not get its memory
        /// The context's latency field, for the engine's property callback.
        int32_t* latency;
    };

    SQLMAAX_Alg_Context(AAX_CContext fields, const QLMAAX_ContextLayout& layout)
        : mBypassP(static_cast<const int32_t*>(fields[QLMAAX_ContextLayout::kBypass])),
          mPrevBypassP(static_cast<int32_t*>(fields[QLMAAX_ContextLayout::kPrevBypass])),
          mParamP(fields + QLMAAX_ContextLayout::port(0), static_cast<size_t>(layout.parameterCount)),
          mResetMeterP(static_cast<float*>(fields[layout.resetMeter])),
          mAudioInPP(static_cast<float* const*>(fields[layout.audioIn])),
          mAudioOutPP(static_cast<float* const*>(fields[layout.audioOut])),
          mBufferLengthP(static_cast<const int32_t*>(fields[layout.bufferLength])),
          mSampleRateP(static_cast<const float*>(fields[layout.sampleRate])),
          mLatencyP(static_cast<int32_t*>(fields[layout.latency])),
          mMeteringResultP(static_cast<QLMMeteringResult*>(fields[layout.meteringResult])),
          mInputListP(static_cast<ListHolder*>(fields[layout.inputList])),
          mOutputListP(static_cast<ListHolder*>(fields[layout.outputList])),
          mTransportP(layout.hasTransport ? static_cast<const AAX_IMIDINode*>(fields[layout.transport])
                                          : nullptr),
          mDSPHolderP(static_cast<DSPHolder*>(fields[layout.dspHolder])) {}

    /// The host's value of a parameter.
    [[nodiscard]] float port(int pid) const {
        return *static_cast<const float*>(mParamP[static_cast<size_t>(pid)]);
    }

    const int32_t* mBypassP; ///< not 0 while bypassed
    int32_t* mPrevBypassP;
    std::span<void* const> mParamP;
    float* mResetMeterP;      ///< not 0 while a reset is asked for
    float* const* mAudioInPP; ///< never written through
    float* const* mAudioOutPP;
    const int32_t* mBufferLengthP;
    const float* mSampleRateP;
    int32_t* mLatencyP; ///< in samples; 0 while bypassed
    QLMMeteringResult* mMeteringResultP;
    ListHolder* mInputListP;
    ListHolder* mOutputListP;
    const AAX_IMIDINode* mTransportP; ///< null in a product that does not follow the tempo
    DSPHolder* mDSPHolderP;
};

static_assert(sizeof(QLMMeteringResult) == QLMAAX_ContextLayout::kMeteringResultSize);
static_assert(sizeof(SQLMAAX_Alg_Context::ListHolder) <= QLMAAX_ContextLayout::kListHolderSize);
static_assert(sizeof(SQLMAAX_Alg_Context::DSPHolder) <= QLMAAX_ContextLayout::kDSPHolderSize);

} // namespace qlm
