#pragma once

#include "platform/aax/AAX_ITransport.h"

/// The host, as one instance sees it. Safe on any thread but the real-time thread.
class AAX_IController {
public:
    virtual ~AAX_IController() = default;

    virtual AAX_Result GetSampleRate(float* hertz) const = 0;
    virtual AAX_Result GetInputStemFormat(AAX_EStemFormat* format) const = 0;
    virtual AAX_Result GetOutputStemFormat(AAX_EStemFormat* format) const = 0;
    /// Null if the host has none.
    [[nodiscard]] virtual const AAX_ITransport* GetTransport() const = 0;

    virtual AAX_Result SetSignalLatency(int32_t samples) = 0;
    /// Has the host put `data` into a data-in port before the next block.
    virtual AAX_Result PostPacket(AAX_CFieldIndex field, const void* data, uint32_t size) = 0;

    /// The user has taken hold of a parameter, or has let go of it.
    virtual void PostTouchRequest(AAX_CParamID id) = 0;
    virtual void PostReleaseRequest(AAX_CParamID id) = 0;
    /// Has the host tell the GUI object, later and on the main thread, to read the parameter again.
    virtual void PostCurrentValue(AAX_CParamID id) = 0;
};
