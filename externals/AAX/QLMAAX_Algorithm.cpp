/*
 * Runs a product's engine inside the host's real-time callbacks. The init callback constructs the
 * engine holder and two buffer lists in the private fields of an instance's context, and the
 * process callback finds them there in each block, so adding an instance has to come before
 * processing it, and removal last. Within a block, the meter reset, the transport and the
 * parameters reach the engine before any audio does. Meters and latency go out through private
 * fields, from which the timer's relay picks them up.
 */
#include "externals/AAX/QLMAAX_Algorithm.h"

#include "externals/AAX/SQLMAAX_Alg_Context.h"
#include "platform/audio/Vector.h"

#include <new>
#include <utility>

namespace qlm {

namespace {

using Context = SQLMAAX_Alg_Context;

/// What the meter field holds until the first block.
constexpr QLMMeteringResult kNoMetersYet{.mTimestamp = 1001};

int32_t PropertyChangeCallback(void* refCon, uint32_t property) {
    const auto& holder = *static_cast<Context::DSPHolder*>(refCon);
    if (property == kQLMPropertyLatency)
        *holder.latency = static_cast<int32_t>(holder.dsp->getLatencyInSamps());
    return 0;
}

void reportLatency(const Context& context) {
    PropertyChangeCallback(context.mDSPHolderP, kQLMPropertyLatency);
}

/// Null if it cannot get its memory.
std::unique_ptr<QLMPublicDSP> makeEngine(const QLMProductDescription& product, double sampleRate,
                                         uint32_t inputs, uint32_t outputs) {
    try {
        auto dsp = std::make_unique<QLMPublicDSP>(product.engine);
        dsp->init(kMaxHostFrames, sampleRate, inputs, outputs);
        return dsp;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

/// An instance whose engine cannot get its memory holds nothing, and passes its input through.
AAX_Result buildInstance(const QLMProductDescription& product, const Context& context, uint32_t inputs,
                         uint32_t outputs) {
    auto dsp = makeEngine(product, *context.mSampleRateP, inputs, outputs);
    // Noted before `dsp` is moved into the holder, since it is null from then on.
    const bool hasEngine = dsp != nullptr;
    const auto listOf = [&](uint32_t buffers) {
        return hasEngine ? std::make_unique<AudioBufferList>(AudioBufferList{buffers}) : nullptr;
    };
    if (hasEngine)
        dsp->setPropertyCallback(PropertyChangeCallback, context.mDSPHolderP);

    // To C++ the fields are raw memory until these calls, so an assignment would act on objects
    // that do not exist yet. All three are constructed even without an engine, since freeInstance
    // destroys them regardless.
    std::construct_at(context.mDSPHolderP, Context::DSPHolder{std::move(dsp), context.mLatencyP});
    std::construct_at(context.mInputListP, listOf(inputs));
    std::construct_at(context.mOutputListP, listOf(outputs));
    *context.mPrevBypassP = 0;
    *context.mResetMeterP = 0;
    *context.mMeteringResultP = kNoMetersYet;
    *context.mLatencyP = 0;
    if (!hasEngine)
        return AAX_ERROR_NO_MEMORY;
    // Has to follow the zeroing of the latency field above, which would otherwise wipe out the
    // value.
    reportLatency(context);
    return AAX_SUCCESS;
}

// Clears the meters first, as the last result may point to slots that go away with the engine.
// Afterwards the three fields hold no objects until buildInstance constructs new ones.
void freeInstance(const Context& context) {
    *context.mMeteringResultP = kNoMetersYet;
    std::destroy_at(context.mDSPHolderP);
    std::destroy_at(context.mInputListP);
    std::destroy_at(context.mOutputListP);
}

AudioBufferList& pointAt(const Context::ListHolder& list, float* const* channels) {
    for (uint32_t channel = 0; channel < list->mNumberBuffers; ++channel)
        list->mBuffers[channel] = {1, channels[channel]};
    return *list;
}

void passTransport(const Context& context, const QLMTempoFollow& follow, QLMPublicDSP& dsp) {
    const AAX_ITransport* transport = context.mTransportP ? context.mTransportP->GetTransport() : nullptr;
    if (transport && dsp.getParameter(follow.sync) > 0) {
        double tempo = 0;
        int64_t ticks = 0;
        uint32_t ticksPerBeat = 0;
        transport->GetCurrentTempo(&tempo);
        transport->GetCurrentTickPosition(&ticks);
        transport->GetCurrentTicksPerBeat(&ticksPerBeat);
        // A position of 1440 ticks at 960 per beat is beat 1.5. If the host gave no ticks per
        // beat, the beat is 0 instead of a division by zero.
        dsp.setBeatAndTempo(ticksPerBeat > 0 ? static_cast<double>(ticks) / ticksPerBeat : 0, tempo);
    }

    bool isPlaying = false;
    if (transport)
        transport->IsTransportPlaying(&isPlaying);
    dsp.setIsPlaying(isPlaying);
}

/// The parameter whose port feeds `pid` in this block.
int sourceOf(int pid, const Context& context, std::span<const QLMParameterLink> links) {
    // The first link that matches wins, and its leader is not looked up in turn. With follower 5,
    // leader 4 and a toggle that is on, parameter 5 gets the value of port 4.
    for (const QLMParameterLink& link : links)
        if (link.follower == pid && context.port(link.toggle) > 0)
            return link.leader;
    return pid;
}

void passParameters(const Context& context, std::span<const QLMParameterLink> links, QLMPublicDSP& dsp) {
    for (int pid = 0; pid < std::ssize(context.mParamP); ++pid)
        dsp.setParameter(pid, context.port(sourceOf(pid, context, links)));
}

// With more outputs than inputs, the last input fills the rest: for <1, 2>, min(1, 0) is 0, so
// both outputs get input 0.
template <uint32_t In, uint32_t Out>
void copyInputToOutput(const Context& context, uint32_t frames) {
    for (uint32_t channel = 0; channel < Out; ++channel)
        vec::copy(std::span(context.mAudioOutPP[channel], frames),
                  std::span<const float>(context.mAudioInPP[std::min(channel, In - 1)], frames));
}

template <uint32_t In, uint32_t Out>
void processBlock(const QLMProductDescription& product, const Context& context) {
    const auto frames = static_cast<uint32_t>(*context.mBufferLengthP);
    if (!context.mDSPHolderP->dsp) {
        copyInputToOutput<In, Out>(context, frames);
        return;
    }
    QLMPublicDSP& dsp = *context.mDSPHolderP->dsp;

    // Reads the request and clears it in one step, so that one request resets the meter once.
    if (std::exchange(*context.mResetMeterP, 0.0F) != 0)
        dsp.resetNumericMeter();
    if (product.tempoFollow)
        passTransport(context, *product.tempoFollow, dsp);
    // Done while bypassed too, so that the engine has current values when it takes over again.
    passParameters(context, product.links, dsp);

    const bool wasBypassed = std::exchange(*context.mPrevBypassP, *context.mBypassP) != 0;
    if (*context.mBypassP != 0) {
        // In every block, since a parameter may have made the engine report a latency just now.
        *context.mLatencyP = 0;
        copyInputToOutput<In, Out>(context, frames);
    } else {
        // A bypass value of 1 in the last block and 0 in this one leads here. The latency field
        // was zeroed during bypass and has to be filled again, and the engine has processed
        // nothing meanwhile, so it is reset before its next audio.
        if (wasBypassed) {
            reportLatency(context);
            dsp.reset();
        }
        dsp.process(pointAt(*context.mInputListP, context.mAudioInPP),
                    pointAt(*context.mOutputListP, context.mAudioOutPP), frames);
    }
    *context.mMeteringResultP = dsp.getMeteringResult();
}

} // namespace

template <uint32_t In, uint32_t Out>
void QLMAAX_AlgorithmProcessFunction(const QLMProductDescription& product, const AAX_CContext* begin,
                                     const AAX_CContext* end) {
    const QLMAAX_ContextLayout layout(product);
    for (const AAX_CContext fields : std::span(begin, end))
        processBlock<In, Out>(product, Context(fields, layout));
}

template <uint32_t In, uint32_t Out>
int32_t QLMAAX_AlgorithmInitFunction(const QLMProductDescription& product, AAX_CContext fields,
                                     AAX_EComponentInstanceInitAction action) {
    const Context context(fields, QLMAAX_ContextLayout(product));
    // A reset passes both tests below, and freeing has to come first, because building constructs
    // new objects in the same fields.
    const bool isReset = action == AAX_eComponentInstanceInitAction_ResetInstance;
    if (isReset || action == AAX_eComponentInstanceInitAction_RemovingInstance)
        freeInstance(context);
    if (isReset || action == AAX_eComponentInstanceInitAction_AddingNewInstance)
        return buildInstance(product, context, In, Out);
    return AAX_SUCCESS;
}

// The templates are defined in this file alone, so other files can link to just these three pairs.
// A new pair needs its instantiations here and a call of addCallbacksIfMatching.
template void QLMAAX_AlgorithmProcessFunction<1, 1>(const QLMProductDescription&, const AAX_CContext*,
                                                    const AAX_CContext*);
template void QLMAAX_AlgorithmProcessFunction<1, 2>(const QLMProductDescription&, const AAX_CContext*,
                                                    const AAX_CContext*);
template void QLMAAX_AlgorithmProcessFunction<2, 2>(const QLMProductDescription&, const AAX_CContext*,
                                                    const AAX_CContext*);
template int32_t QLMAAX_AlgorithmInitFunction<1, 1>(const QLMProductDescription&, AAX_CContext,
                                                    AAX_EComponentInstanceInitAction);
template int32_t QLMAAX_AlgorithmInitFunction<1, 2>(const QLMProductDescription&, AAX_CContext,
                                                    AAX_EComponentInstanceInitAction);
template int32_t QLMAAX_AlgorithmInitFunction<2, 2>(const QLMProductDescription&, AAX_CContext,
                                                    AAX_EComponentInstanceInitAction);

} // namespace qlm
