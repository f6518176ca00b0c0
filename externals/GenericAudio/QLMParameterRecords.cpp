/*
 * Finds parameter changes block by block: markChanges sets the flags before the stages read them,
 * and clearChanges then takes the present values as the next block's reference.
 */
#include "externals/GenericAudio/QLMParameterRecords.h"

#include "platform/system/Assert.h"

#include <utility>

namespace qlm {

QLMParameterRecords::QLMParameterRecords(QLMParameterTable table) {
    QLM_ASSERT(table.size() <= QLMParameterList::kMaxPids);
    for (const QLMParameterSpec& row : table)
        mRecords.push_back({row.defaultValue, row.defaultValue, true, true});
}

void QLMParameterRecords::markChanges() {
    // The exchange is evaluated first, so a forced change is used up even when the value differs
    // too.
    for (parameterStruct& record : mRecords)
        record.mChanged = std::exchange(record.mForceChanged, false) || record.mValue != record.mPrevValue;
}

void QLMParameterRecords::clearChanges() {
    for (parameterStruct& record : mRecords) {
        record.mChanged = false;
        record.mPrevValue = record.mValue;
    }
}

} // namespace qlm
