#pragma once

#include <atomic>
#include <cstdint>

namespace qlm {

/// How the window finds a DSP's meters. It crosses the host as 24 bytes; every copy shares the DSP's slots.
///
/// A slot points at one float or at a run of samples, as the product decides. Both sides go through the
/// functions here, which are relaxed atomic accesses. Only the samples of a run are read unguarded.
struct QLMMeteringResult {
    uint64_t mTimestamp = 0;   ///< the monotonic clock at the DSP's last write
    float** mMeters = nullptr; ///< null without meters
    bool mValid = false;       ///< set by the reader's side, when its fetch succeeded

    /// What a slot points at; a run of samples may be null.
    [[nodiscard]] float* pointer(uint32_t slot) const {
        return std::atomic_ref(mMeters[slot]).load(std::memory_order_relaxed);
    }
    void setPointer(uint32_t slot, float* samples) const {
        std::atomic_ref(mMeters[slot]).store(samples, std::memory_order_relaxed);
    }

    [[nodiscard]] float value(uint32_t slot) const {
        return std::atomic_ref(*pointer(slot)).load(std::memory_order_relaxed);
    }
    void setValue(uint32_t slot, float value) const {
        std::atomic_ref(*pointer(slot)).store(value, std::memory_order_relaxed);
    }
};

static_assert(sizeof(QLMMeteringResult) == 24);

/// The window's way to the latest result.
struct QLMMeteringCallbackStruct {
    QLMMeteringResult (*propProc)(void* refCon) = nullptr;
    void* propProcRefCon = nullptr;
};

} // namespace qlm
