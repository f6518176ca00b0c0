#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace qlm {

/// The state of the window at one moment.
struct QLMUndoSnapshot {
    std::vector<float> values; ///< Indexed by pid.
    uint32_t abState = 0;      ///< The active A/B slot.

    bool operator==(const QLMUndoSnapshot&) const = default;
};

/// A history of snapshots and the place in it of the present state.
class QLMUndoRedoStack {
public:
    static constexpr size_t kDefaultCapacity = 100;

    /// Beyond `capacity` snapshots the oldest goes.
    explicit QLMUndoRedoStack(size_t capacity = kDefaultCapacity) : mCapacity(capacity) {}

    /// Records a new present state and drops what could have been redone. Does nothing for an unchanged
    /// state.
    void pushNew(QLMUndoSnapshot snapshot);
    /// The state to go back to, if there is one.
    std::optional<QLMUndoSnapshot> undo();
    /// The state to go forward to, if there is one.
    std::optional<QLMUndoSnapshot> redo();

    [[nodiscard]] bool canUndo() const { return mInsertionPoint > 1; }
    [[nodiscard]] bool canRedo() const { return mInsertionPoint < mStack.size(); }

    /// Set while a snapshot is being applied, so that the changes it causes are not recorded as new ones.
    [[nodiscard]] bool locks() const { return mLocks; }
    void setLocks(bool locks) { mLocks = locks; }

private:
    size_t mCapacity;
    std::deque<QLMUndoSnapshot> mStack;
    size_t mInsertionPoint = 0; ///< The number of snapshots up to and including the present one.
    bool mLocks = false;
};

} // namespace qlm
