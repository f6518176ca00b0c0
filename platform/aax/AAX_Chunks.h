#pragma once

#include "platform/aax/AAX.h"

#include <optional>
#include <string_view>

/// Puts `data` into the room that the host has reserved, or fails and writes nothing.
AAX_Result AAXWriteChunk(AAX_SPlugInChunk* chunk, int32_t version, std::string_view data);

/// The bytes in use; nothing for a null chunk or one that claims more than it has room for.
std::optional<std::string_view> AAXReadChunk(const AAX_SPlugInChunk* chunk);
