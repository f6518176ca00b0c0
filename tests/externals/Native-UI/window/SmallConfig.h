#pragma once

#include "externals/GenericAudio/QLMParameterSpec.h"
#include "platform/system/PropertyList.h"

#include <span>

/// Pieces of a configuration file, for windows made of a few parameters.
namespace qlm::test::config {

using Array = sys::PropertyList::Array;
using Dictionary = sys::PropertyList::Dictionary;

/// The entry of the parameter whose row is `table[pid]`, named after it, with whatever else `more` says.
inline Dictionary parameter(std::span<const QLMParameterSpec> table, int pid, Dictionary more = {}) {
    const QLMParameterSpec& row = table[pid];
    const std::string name(row.name);
    Array labels;
    for (const std::string_view label : row.labels())
        labels.emplace_back(std::string(label));
    more.insert(more.end(), {{"pid", pid},
                             {"name", name},
                             {"codesafeName", name},
                             {"minValue", row.minimum},
                             {"maxValue", row.maximum},
                             {"initialValue", row.defaultValue},
                             {"granularity", 1},
                             {"stringValues", labels}});
    return more;
}

/// `type` is "Normal", "Advanced" or "PowerBox".
inline Dictionary clump(const char* name, const char* type, Array parameters) {
    return {{"metadata", Dictionary{{"name", name}, {"codesafeName", name}, {"clumpType", type}}},
            {"parameters", std::move(parameters)}};
}

} // namespace qlm::test::config
