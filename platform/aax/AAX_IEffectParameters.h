#pragma once

#include "platform/aax/AAX_CObject.h"
#include "platform/aax/AAX_IController.h"
#include "platform/aax/AAX_IParameter.h"

/// The object that holds an instance's parameters and saved state. The host makes it first and
/// destroys it last. After Initialize it is safe on any thread but the real-time thread.
class AAX_IEffectParameters : public AAX_CObject {
public:
    virtual AAX_Result Initialize(AAX_IController* controller) = 0;
    /// Called on the host's timer.
    virtual AAX_Result TimerWakeup() = 0;

    [[nodiscard]] virtual std::span<AAX_IParameter* const> Parameters() const = 0;
    /// Gives null, and an error, for an unknown identifier.
    virtual AAX_Result GetParameter(AAX_CParamID id, AAX_IParameter** parameter) const = 0;
    /// The start and the end of a gesture.
    virtual AAX_Result TouchParameter(AAX_CParamID id) = 0;
    virtual AAX_Result ReleaseParameter(AAX_CParamID id) = 0;

    virtual AAX_Result GetNumberOfChunks(int32_t* count) const = 0;
    virtual AAX_Result GetChunkIDFromIndex(int32_t index, AAX_CTypeID* id) const = 0;
    virtual AAX_Result GetChunkSize(AAX_CTypeID id, uint32_t* size) const = 0;
    /// AAX_ERROR_BUFFER_TOO_SMALL if the state has outgrown the room since GetChunkSize.
    virtual AAX_Result GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) const = 0;
    virtual AAX_Result SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) = 0;
    /// Whether restoring the chunk would leave the parameters as they are.
    virtual AAX_Result CompareActiveChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk,
                                          bool* isEqual) const = 0;

    /// Blocks of data that an instance's objects exchange, in formats of the plug-in's own.
    virtual AAX_Result GetCustomData(AAX_CTypeID id, uint32_t size, void* data, uint32_t* written) const = 0;
    virtual AAX_Result SetCustomData(AAX_CTypeID id, uint32_t size, const void* data) = 0;
};
