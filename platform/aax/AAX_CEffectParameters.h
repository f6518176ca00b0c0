#pragma once

#include "platform/aax/AAX_CPacketDispatcher.h"
#include "platform/aax/AAX_CParameterManager.h"
#include "platform/aax/AAX_IEffectParameters.h"

/// The chunk that holds every parameter but the master bypass.
inline constexpr AAX_CTypeID kAAX_ParameterChunkID = AAX_FourCharCode("elck");

/// Keeps the parameters, sends their packets and echoes, and saves them as one chunk.
/// A plug-in adds its parameters and packets in EffectInit.
class AAX_CEffectParameters : public AAX_IEffectParameters {
public:
    AAX_Result Initialize(AAX_IController* controller) final;

    [[nodiscard]] std::span<AAX_IParameter* const> Parameters() const final;
    AAX_Result GetParameter(AAX_CParamID id, AAX_IParameter** parameter) const final;
    AAX_Result TouchParameter(AAX_CParamID id) final;
    AAX_Result ReleaseParameter(AAX_CParamID id) final;

    AAX_Result GetNumberOfChunks(int32_t* count) const override;
    AAX_Result GetChunkIDFromIndex(int32_t index, AAX_CTypeID* id) const override;
    AAX_Result GetChunkSize(AAX_CTypeID id, uint32_t* size) const override;
    AAX_Result GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) const override;
    /// A damaged chunk is refused whole. Parameters that it does not name keep their values.
    AAX_Result SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) override;
    /// Every chunk but the parameter chunk counts as equal.
    AAX_Result CompareActiveChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk,
                                  bool* isEqual) const override;

protected:
    virtual AAX_Result EffectInit() = 0;

    /// Null if the host has none.
    [[nodiscard]] const AAX_ITransport* Transport() const { return mController->GetTransport(); }

    AAX_CParameterManager mParameterManager;
    AAX_CPacketDispatcher mPacketDispatcher;

private:
    [[nodiscard]] std::string BuildChunkText() const;

    AAX_IController* mController = nullptr;
};
