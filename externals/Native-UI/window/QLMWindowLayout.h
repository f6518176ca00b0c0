#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <map>
#include <vector>

namespace qlm {

/// A hairline from its left or lower end to its other one.
struct QLMSegment {
    double x0, y0, x1, y1;
};

/// Where a clump's view goes in its clumps view, and what it draws inside itself.
struct QLMClumpLayout {
    ui::Rect frame;
    ui::Rect label;
    std::vector<QLMSegment> interiorBorders;
    std::map<char, ui::Rect> taggedLabels; ///< by the first character of the tag
};

/// Where a product puts everything, in points from the bottom left. What a table leaves out has no area.
struct QLMWindowLayout {
    std::map<int64_t, QLMClumpLayout> clumps; ///< by cid
    /// By pid, inside the clump's view; for a displaced cell, inside the clumps view.
    std::map<int64_t, ui::Rect> cells;
    /// By pid, for the ends of a range, whose cells show no label. The y is counted from the cell's.
    std::map<int64_t, ui::Rect> rangeLabels;
    std::vector<QLMSegment> mainSeparators;
    std::vector<QLMSegment> drawerSeparators;
};

/// A table's entry, or an empty one.
template <typename Key, typename Value>
[[nodiscard]] const Value& entryOf(const std::map<Key, Value>& table, std::type_identity_t<Key> key) {
    static const Value kEmpty{};
    const auto entry = table.find(key);
    return entry != table.end() ? entry->second : kEmpty;
}

} // namespace qlm
