#pragma once

#include "externals/GenericAudio/QLMMeteringResult.h"

#include <memory>
#include <vector>

namespace qlm {

/// The memory behind a DSP's meter slots. The host may destroy a DSP while copies of its `QLMMeteringResult`
/// are still about, so a reader holds on to the store for as long as it looks at the slots.
class QLMMeterStore {
public:
    /// Every slot starts out pointing at a float of its own, which is 0. Not for the audio thread.
    [[nodiscard]] static std::shared_ptr<QLMMeterStore> create(uint32_t numMeters);

    /// The store that `result` points into; null if it has gone, and the slots with it. Not for the audio
    /// thread.
    [[nodiscard]] static std::shared_ptr<QLMMeterStore> retain(const QLMMeteringResult& result);

    explicit QLMMeterStore(uint32_t numMeters);

    [[nodiscard]] float** slots() { return mSlots.data(); }

    /// Keeps other memory that slots are going to point into, such as a ring of samples.
    void keepAlive(std::shared_ptr<const void> memory) { mKept.push_back(std::move(memory)); }

private:
    std::vector<float> mValues;
    std::vector<float*> mSlots;
    std::vector<std::shared_ptr<const void>> mKept;
};

} // namespace qlm
