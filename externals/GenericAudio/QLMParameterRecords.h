#pragma once

#include "externals/GenericAudio/QLMParameterList.h"
#include "externals/GenericAudio/QLMParameterSpec.h"

#include <bit>
#include <vector>

namespace qlm {

/// A DSP's parameters as its stages see them: each one's value, and whether this block is the first with it.
class QLMParameterRecords {
public:
    struct parameterStruct {
        float mValue;
        float mPrevValue; ///< at the end of the block before
        bool mChanged;
        bool mForceChanged; ///< makes the next block see a change, whatever the value
    };

    QLMParameterRecords() = default;
    /// Everything starts at its default, and counts as changed in the first block.
    explicit QLMParameterRecords(QLMParameterTable table);

    [[nodiscard]] float value(int pid) const { return mRecords[pid].mValue; }
    [[nodiscard]] bool isOn(int pid) const { return value(pid) == 1.0F; }
    /// The value of a choice, as an index or an enumerator.
    template <typename Choice = int>
    [[nodiscard]] Choice choice(int pid) const {
        return static_cast<Choice>(static_cast<int>(value(pid)));
    }

    /// Whether any of them changed.
    [[nodiscard]] bool changed(QLMParameterList pids) const {
        for (uint64_t bits = pids.bits(); bits != 0; bits &= bits - 1)
            if (mRecords[std::countr_zero(bits)].mChanged)
                return true;
        return false;
    }

    void setValue(int pid, float value) { mRecords[pid].mValue = value; }
    /// These two go round each block.
    void markChanges();
    void clearChanges();

private:
    std::vector<parameterStruct> mRecords;
};

} // namespace qlm
