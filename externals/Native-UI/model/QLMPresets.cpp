/*
 * Reads the value set of each preset from the dictionary beside the names that the base class
 * reads, and looks up either by a checked index, or an index by name.
 */
#include "externals/Native-UI/model/QLMPresets.h"

#include "externals/Native-UI/model/QLMObjectifiedData.h"

namespace qlm {
namespace {

template <typename T>
const T* entryAt(const std::vector<T>& entries, int64_t index) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    return index >= 0 && index < std::ssize(entries) ? &entries[static_cast<size_t>(index)] : nullptr;
}

QLMPresets::ValueSet valueSet(const sys::PropertyList& dictionary) {
    QLMPresets::ValueSet values;
    for (const auto& [codename, value] : dictionary.dictionary())
        values[codename] = value.number();
    return values;
}

} // namespace

QLMPresets::QLMPresets(const sys::PropertyList& dictionary)
    : QLMParameter(dictionary), presetValues(objectify::list(dictionary["values"], valueSet)) {}

const QLMPresets::ValueSet* QLMPresets::presetValueSetForValue(int64_t index) const {
    return entryAt(presetValues, index);
}

const std::string* QLMPresets::presetNameForValue(int64_t index) const {
    return entryAt(stringValues, index);
}

// A result of 0 is also the first preset's index, so only comparing the name at 0 tells a match
// from a miss.
int64_t QLMPresets::presetKeyForPresetName(std::string_view presetName) const {
    const auto found = std::find(stringValues.begin(), stringValues.end(), presetName);
    return found == stringValues.end() ? 0 : found - stringValues.begin();
}

} // namespace qlm
