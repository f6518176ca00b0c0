#pragma once

#include "externals/AAX/QLMAAX_CustomData.h"
#include "externals/AAX/QLMProductDescription.h"
#include "externals/GenericAudio/QLMMeterStore.h"
#include "platform/aax/AAX_CEffectParameters.h"

#include <atomic>
#include <mutex>

namespace qlm {

/// The chunk that holds the A/B state, as the UTF-8 text "state+settings".
inline constexpr AAX_CTypeID kABChunkID = AAX_FourCharCode("qlms");

/// An instance's host parameters and saved state, and the place where its window and its relay leave
/// data for each other. Never used by the audio thread.
class QLMAAX_Parameters final : public AAX_CEffectParameters {
public:
    static std::unique_ptr<AAX_IEffectParameters> Create(const QLMProductDescription& product);

    explicit QLMAAX_Parameters(const QLMProductDescription& product) : mProduct(product) {}

    /// Keeps the tempo parameter on the host's tempo, in a product that follows it.
    AAX_Result TimerWakeup() override;

    AAX_Result GetNumberOfChunks(int32_t* count) const override;
    AAX_Result GetChunkIDFromIndex(int32_t index, AAX_CTypeID* id) const override;
    AAX_Result GetChunkSize(AAX_CTypeID id, uint32_t* size) const override;
    AAX_Result GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) const override;
    /// An A/B chunk that holds no saved slot, or that makes no sense, changes nothing.
    AAX_Result SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) override;

    // Both pass over an unknown `id`, and refuse a null or short buffer. `written` is not used.
    AAX_Result GetCustomData(AAX_CTypeID id, uint32_t size, void* data, uint32_t* written) const override;
    AAX_Result SetCustomData(AAX_CTypeID id, uint32_t size, const void* data) override;

    /// True once, however often the window has asked for a meter reset since the last call.
    [[nodiscard]] bool takeMeterResetRequest() { return mMeterResetRequested.exchange(0) == 1; }

private:
    AAX_Result EffectInit() override;

    /// Null for a pid outside the table, or one whose parameter the host does not hold.
    [[nodiscard]] AAX_IParameter* parameterAt(int pid) const;
    [[nodiscard]] std::string abChunkText() const;
    void storeMeteringResult(const QLMMeteringResult& result);
    void storeABState(int32_t state, std::string_view settings);

    const QLMProductDescription& mProduct;
    std::atomic<int32_t> mMeterResetRequested{0};

    /// Guards the rest, which the main thread, the timer and the host's state thread share.
    mutable std::mutex mMutex;
    QLMMeteringResult mLastMeteringResult{};
    /// Keeps the slots of that result in memory, though a reset may take their DSP away at any time.
    std::shared_ptr<QLMMeterStore> mMeterStore;
    int32_t mABState = kNoABState;
    std::string mABSettings = "NAH";
};

} // namespace qlm
