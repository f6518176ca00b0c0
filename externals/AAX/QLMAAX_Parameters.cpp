/*
 * Holds the host-side state of an instance: its parameters, the A/B state, the last meters and a
 * pending meter reset. Parameter values leave for the real-time context as packets that EffectInit
 * registers. The window and the relay exchange the rest through GetCustomData and SetCustomData,
 * and the chunk methods save and restore the A/B state. One mutex covers the A/B state and the
 * meters, while the reset request is an atomic of its own.
 */
#include "externals/AAX/QLMAAX_Parameters.h"

#include "externals/AAX/QLMAAX_ContextLayout.h"
#include "externals/AAX/QLMAAX_ParameterTable.h"
#include "platform/aax/AAX_Chunks.h"
#include "platform/system/Log.h"
#include "platform/system/Numbers.h"
#include "platform/system/Utf8.h"

#include <cstring>

namespace qlm {

namespace {

// Index 0 belongs to the base class's chunk, so there are two chunks in all.
constexpr int32_t kABChunkIndex = 1;
constexpr int32_t kABChunkVersion = 2;
constexpr char kABChunkSeparator = '+';

/// Calls `use` with a copy of the `Block` in a caller's buffer, if the buffer holds one.
template <typename Block>
AAX_Result readBlock(uint32_t size, const void* data, auto use) {
    if (!data)
        return AAX_ERROR_NULL_OBJECT;
    if (size < sizeof(Block))
        return AAX_ERROR_BUFFER_TOO_SMALL;
    // Copied out, since the caller's buffer need not be aligned for a `Block`. A larger buffer is
    // accepted and its rest ignored.
    Block block{};
    std::memcpy(&block, data, sizeof block);
    return use(block);
}

/// Puts `block` into a caller's buffer, if the buffer has room for it.
template <typename Block>
AAX_Result writeBlock(uint32_t size, void* data, const Block& block) {
    if (!data)
        return AAX_ERROR_NULL_OBJECT;
    if (size < sizeof block)
        return AAX_ERROR_BUFFER_TOO_SMALL;
    std::memcpy(data, &block, sizeof block);
    return AAX_SUCCESS;
}

} // namespace

std::unique_ptr<AAX_IEffectParameters> QLMAAX_Parameters::Create(const QLMProductDescription& product) {
    return std::make_unique<QLMAAX_Parameters>(product);
}

// Parameters come before packets, because parameterAt finds nothing until the manager holds them.
// Each packet goes to the port of its pid, the same one that the audio callback reads for that
// parameter.
AAX_Result QLMAAX_Parameters::EffectInit() {
    AddMasterBypassParameter(&mParameterManager);
    AddAllAAXParameters(&mParameterManager, mProduct);

    constexpr auto generate = AAX_CPacketDispatcher::GenerateSingleValuePacket;
    mPacketDispatcher.RegisterPacket(kAAX_MasterBypassID, QLMAAX_ContextLayout::kBypass, generate);
    for (int pid = 0; pid < std::ssize(mProduct.engine.parameters); ++pid)
        if (const AAX_IParameter* parameter = parameterAt(pid))
            mPacketDispatcher.RegisterPacket(parameter->Identifier(), QLMAAX_ContextLayout::port(pid),
                                             generate);
    return AAX_SUCCESS;
}

AAX_Result QLMAAX_Parameters::TimerWakeup() {
    if (!mProduct.tempoFollow || !Transport())
        return AAX_SUCCESS;
    const AAX_IParameter* sync = parameterAt(mProduct.tempoFollow->sync);
    AAX_IParameter* tempo = parameterAt(mProduct.tempoFollow->tempo);
    if (!sync || !tempo)
        return AAX_SUCCESS;
    float syncValue = 0;
    sync->GetValueAsFloat(&syncValue);
    // The transport is asked only while sync is on. If it cannot give a tempo, the parameter keeps
    // its last value.
    if (double hostTempo = 0; syncValue > 0 && Transport()->GetCurrentTempo(&hostTempo) == AAX_SUCCESS)
        tempo->SetValueWithFloat(static_cast<float>(hostTempo));
    return AAX_SUCCESS;
}

AAX_Result QLMAAX_Parameters::GetNumberOfChunks(int32_t* count) const {
    *count = kABChunkIndex + 1;
    return AAX_SUCCESS;
}

AAX_Result QLMAAX_Parameters::GetChunkIDFromIndex(int32_t index, AAX_CTypeID* id) const {
    if (index < kABChunkIndex)
        return AAX_CEffectParameters::GetChunkIDFromIndex(index, id);
    *id = kABChunkID;
    return AAX_SUCCESS;
}

// Counts the text alone: before any slot is saved it is "2+NAH", which makes 5 bytes.
AAX_Result QLMAAX_Parameters::GetChunkSize(AAX_CTypeID id, uint32_t* size) const {
    if (id != kABChunkID)
        return AAX_CEffectParameters::GetChunkSize(id, size);
    *size = static_cast<uint32_t>(abChunkText().size());
    return AAX_SUCCESS;
}

AAX_Result QLMAAX_Parameters::GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) const {
    if (id != kABChunkID)
        return AAX_CEffectParameters::GetChunk(id, chunk);
    return AAXWriteChunk(chunk, kABChunkVersion, abChunkText());
}

AAX_Result QLMAAX_Parameters::SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) {
    if (id != kABChunkID)
        return AAX_CEffectParameters::SetChunk(id, chunk);
    const auto text = AAXReadChunk(chunk);
    if (!text)
        return AAX_ERROR_MALFORMED_CHUNK;

    const size_t separator = text->find(kABChunkSeparator);
    const int32_t state = sys::leadingInteger(text->substr(0, separator));
    // Accepts "1+abc" as slot 1 with the settings "abc", but not "2+NAH", the text of an instance
    // with no saved slot. Restoring that one still counts as a success.
    if (sys::isUtf8(*text) && separator != std::string_view::npos && (state == 0 || state == 1)) {
        // Anything from a second separator on is dropped, so "1+abc+x" also gives "abc".
        const std::string_view rest = text->substr(separator + 1);
        storeABState(state, rest.substr(0, rest.find(kABChunkSeparator)));
    }
    return AAX_SUCCESS;
}

// Holds the lock for the whole copy, so that a reader gets a state and settings that belong
// together.
AAX_Result QLMAAX_Parameters::GetCustomData(AAX_CTypeID id, uint32_t size, void* data, uint32_t*) const {
    const std::scoped_lock lock(mMutex);
    switch (id) {
    case kABDataID:
        // The request is read before it is answered, because it carries the pointer to the
        // caller's own string, which goes back unchanged.
        return readBlock<SQLMAAX_ABData>(size, data, [&](const SQLMAAX_ABData& request) -> AAX_Result {
            if (!request.settings)
                return AAX_ERROR_NULL_OBJECT;
            *request.settings = mABSettings;
            return writeBlock(size, data, SQLMAAX_ABData{mABState, request.settings});
        });
    case kMeteringResultDataID:
        return writeBlock(size, data, mLastMeteringResult);
    case kMeterResetDataID:
        return writeBlock(size, data, mMeterResetRequested.load());
    default:
        return AAX_SUCCESS;
    }
}

// Takes no lock itself, because the two store methods do: a std::mutex must not be locked again by
// the thread that holds it.
AAX_Result QLMAAX_Parameters::SetCustomData(AAX_CTypeID id, uint32_t size, const void* data) {
    switch (id) {
    case kABDataID:
        return readBlock<SQLMAAX_ABData>(size, data, [this](const SQLMAAX_ABData& saved) {
            if (!saved.settings)
                return AAX_ERROR_NULL_OBJECT;
            storeABState(saved.state, *saved.settings);
            sys::log("Setting AB State " + std::to_string(saved.state) + " " + *saved.settings);
            return AAX_SUCCESS;
        });
    case kMeteringResultDataID:
        return readBlock<QLMMeteringResult>(size, data, [this](const QLMMeteringResult& result) {
            storeMeteringResult(result);
            return AAX_SUCCESS;
        });
    case kMeterResetDataID:
        // The number is not looked at, but the buffer still has to be large enough for one.
        return readBlock<int32_t>(size, data, [this](int32_t) {
            mMeterResetRequested = 1;
            return AAX_SUCCESS;
        });
    default:
        return AAX_SUCCESS;
    }
}

// Looks up by name, not by position: the bypass was added first, so pid 0 is not the manager's
// first parameter.
AAX_IParameter* QLMAAX_Parameters::parameterAt(int pid) const {
    const QLMParameterTable table = mProduct.engine.parameters;
    if (pid < 0 || pid >= std::ssize(table))
        return nullptr;
    return mParameterManager.GetParameterByID(table[static_cast<size_t>(pid)].name);
}

std::string QLMAAX_Parameters::abChunkText() const {
    const std::scoped_lock lock(mMutex);
    return std::to_string(mABState) + kABChunkSeparator + mABSettings;
}

// Runs retain under the lock, so that no reader sees a result whose slots are not yet held. If
// they cannot be kept, the pointer is cleared, or it could lead to memory that is gone.
void QLMAAX_Parameters::storeMeteringResult(const QLMMeteringResult& result) {
    const std::scoped_lock lock(mMutex);
    mMeterStore = QLMMeterStore::retain(result);
    mLastMeteringResult = result;
    if (!mMeterStore)
        mLastMeteringResult.mMeters = nullptr;
}

void QLMAAX_Parameters::storeABState(int32_t state, std::string_view settings) {
    const std::scoped_lock lock(mMutex);
    mABState = state;
    mABSettings = settings;
}

} // namespace qlm
