/*
 * Copies chunk data in and out of the host's structure, checking sizes first.
 */
#include "platform/aax/AAX_Chunks.h"

#include <algorithm>

AAX_Result AAXWriteChunk(AAX_SPlugInChunk* chunk, int32_t version, std::string_view data) {
    if (!chunk)
        return AAX_ERROR_NULL_OBJECT;
    if (data.size() > chunk->fData.size())
        return AAX_ERROR_BUFFER_TOO_SMALL;
    std::ranges::copy(data, chunk->fData.begin());
    chunk->fSize = static_cast<uint32_t>(data.size());
    chunk->fVersion = version;
    return AAX_SUCCESS;
}

std::optional<std::string_view> AAXReadChunk(const AAX_SPlugInChunk* chunk) {
    if (!chunk || chunk->fSize > chunk->fData.size())
        return std::nullopt;
    // Borrows the chunk's bytes, so it must not outlive them. A size of zero gives an empty view,
    // not nullopt.
    return std::string_view(chunk->fData.data(), chunk->fSize);
}
