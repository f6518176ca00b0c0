/*
 * Connects a plug-in's parameters to the host and saves and restores their values. After
 * Initialize, a change to a parameter reaches its listener, which sends it to the packet
 * dispatcher and then to the controller. The saved state is a single chunk of text: BuildChunkText
 * writes it for the size, get and compare calls, and SetChunk parses it back into the parameters.
 */
#include "platform/aax/AAX_CEffectParameters.h"

#include "platform/aax/AAX_Chunks.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// The parameter chunk is text: one line, "identifier=value", for each parameter.
constexpr int32_t kChunkVersion = 1;
constexpr const char* kChunkName = "Complete Controls State";

// `id` points into the chunk's text, so it is valid only as long as that text is.
struct SavedValue {
    std::string_view id;
    float value;
};

// Asked both when writing and when reading, so a bypass line in a chunk is skipped too.
bool isSaved(std::string_view id) {
    return id != kAAX_MasterBypassID;
}

std::optional<SavedValue> parseLine(std::string_view line) {
    // The last equals sign is the separator, since a number cannot contain one: "a=b=0.5" gives
    // the identifier "a=b" and the value 0.5.
    const size_t equals = line.rfind('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(line.begin() + equals + 1, line.end(), value);
    // The number has to fill the rest of the line, so "1.5x" is refused. from_chars also accepts
    // "inf" and "nan", which the last test rejects.
    if (error != std::errc() || end != line.end() || !std::isfinite(value))
        return std::nullopt;
    return SavedValue{line.substr(0, equals), value};
}

// One bad line makes the whole text invalid. An empty text is valid and holds no values.
std::optional<std::vector<SavedValue>> parseChunk(std::string_view text) {
    std::vector<SavedValue> values;
    while (!text.empty()) {
        // A last line without its end has been cut short, perhaps inside its number.
        const size_t lineEnd = text.find('\n');
        const auto saved =
            lineEnd != std::string_view::npos ? parseLine(text.substr(0, lineEnd)) : std::nullopt;
        if (!saved)
            return std::nullopt;
        values.push_back(*saved);
        text.remove_prefix(lineEnd + 1);
    }
    return values;
}

} // namespace

AAX_Result AAX_CEffectParameters::Initialize(AAX_IController* controller) {
    if (!controller)
        return AAX_ERROR_NULL_OBJECT;
    mController = controller;
    if (const AAX_Result result = EffectInit(); result != AAX_SUCCESS)
        return result;

    // Covers the parameters that exist once EffectInit has returned. Each starting value is
    // dispatched before the listener is in place, so it is not posted to the controller as a
    // change.
    for (AAX_IParameter* parameter : Parameters()) {
        mPacketDispatcher.Dispatch(*parameter, *mController);
        parameter->SetListener([this](const AAX_IParameter& changed) {
            mPacketDispatcher.Dispatch(changed, *mController);
            mController->PostCurrentValue(changed.Identifier());
        });
    }
    return AAX_SUCCESS;
}

std::span<AAX_IParameter* const> AAX_CEffectParameters::Parameters() const {
    return mParameterManager.Parameters();
}

// A null identifier counts as unknown. The result is written in either case, so callers can test
// the pointer, as the two methods below do.
AAX_Result AAX_CEffectParameters::GetParameter(AAX_CParamID id, AAX_IParameter** parameter) const {
    *parameter = id ? mParameterManager.GetParameterByID(id) : nullptr;
    return *parameter ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::TouchParameter(AAX_CParamID id) {
    AAX_IParameter* parameter = nullptr;
    const AAX_Result result = GetParameter(id, &parameter);
    if (parameter)
        mController->PostTouchRequest(parameter->Identifier());
    return result;
}

AAX_Result AAX_CEffectParameters::ReleaseParameter(AAX_CParamID id) {
    AAX_IParameter* parameter = nullptr;
    const AAX_Result result = GetParameter(id, &parameter);
    if (parameter)
        mController->PostReleaseRequest(parameter->Identifier());
    return result;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChunks(int32_t* count) const {
    *count = 1;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex(int32_t index, AAX_CTypeID* id) const {
    if (index != 0)
        return AAX_ERROR_INVALID_INDEX;
    *id = kAAX_ParameterChunkID;
    return AAX_SUCCESS;
}

// Measures the text for the values of this moment. It can differ in length from what GetChunk
// writes later: "1" takes one character, "0.25" four.
AAX_Result AAX_CEffectParameters::GetChunkSize(AAX_CTypeID id, uint32_t* size) const {
    if (id != kAAX_ParameterChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;
    *size = static_cast<uint32_t>(BuildChunkText().size());
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) const {
    if (id != kAAX_ParameterChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;
    const AAX_Result result = AAXWriteChunk(chunk, kChunkVersion, BuildChunkText());
    if (result == AAX_SUCCESS)
        chunk->fName = kChunkName;
    return result;
}

AAX_Result AAX_CEffectParameters::SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) {
    if (id != kAAX_ParameterChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;
    const auto text = AAXReadChunk(chunk);
    // Everything is parsed before the first value is set, so a malformed chunk leaves the
    // parameters as they were.
    const auto values = text ? parseChunk(*text) : std::nullopt;
    if (!values)
        return AAX_ERROR_MALFORMED_CHUNK;

    // Unknown identifiers are skipped, and parameters that the chunk does not mention keep their
    // values. If an identifier occurs twice, the later line is applied last.
    for (const SavedValue& saved : *values)
        if (AAX_IParameter* parameter = mParameterManager.GetParameterByID(saved.id);
            parameter && isSaved(saved.id))
            parameter->SetValueWithFloat(saved.value);
    return AAX_SUCCESS;
}

// Any other chunk identifier is reported as equal. The comparison is by text, so the same values
// in another order or spelling, such as "0.50" for "0.5", count as different.
AAX_Result AAX_CEffectParameters::CompareActiveChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk,
                                                     bool* isEqual) const {
    *isEqual = id != kAAX_ParameterChunkID || AAXReadChunk(chunk) == BuildChunkText();
    return AAX_SUCCESS;
}

std::string AAX_CEffectParameters::BuildChunkText() const {
    std::string text;
    for (const AAX_IParameter* parameter : Parameters()) {
        if (!isSaved(parameter->Identifier()))
            continue;
        float value = 0;
        parameter->GetValueAsFloat(&value);
        std::array<char, 32> digits{};
        // Without a precision, to_chars writes the shortest digits that read back as exactly the
        // same float, so saving and loading lose nothing. The longest such text fits well within
        // 32 characters.
        char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
        text.append(parameter->Identifier()).append("=").append(digits.data(), end).append("\n");
    }
    return text;
}
