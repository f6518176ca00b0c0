#pragma once

#include "host/Instance.h"

#include <string_view>

// An instance's saved state, as a workstation would keep it in a project. Any thread but the audio thread.

namespace qlm::host {

struct Chunk {
    AAX_CTypeID id = 0;
    int32_t version = 0;
    std::string data;

    bool operator==(const Chunk&) const = default;
};

/// Every chunk that the plug-in offers, in its order.
[[nodiscard]] std::vector<Chunk> saveChunks(const Instance& instance);

/// Hands the chunks back, and then has every parameter reported to the window. False if the plug-in
/// refused one; those after it are not offered.
bool restoreChunks(Instance& instance, std::span<const Chunk> chunks);

/// The bytes of a state file: which plug-in it is for, its chunks, and a checksum.
[[nodiscard]] std::string saveState(const Instance& instance);

/// Throws an Error that names `source` if the bytes are damaged or another plug-in's.
void restoreState(Instance& instance, std::string_view bytes, const std::string& source = "the state");

} // namespace qlm::host
