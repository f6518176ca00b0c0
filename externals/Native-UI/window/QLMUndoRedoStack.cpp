/*
 * Keeps one line of snapshots in which the entry just before the insertion point is the present
 * state.
 */
#include "externals/Native-UI/window/QLMUndoRedoStack.h"

namespace qlm {

void QLMUndoRedoStack::pushNew(QLMUndoSnapshot snapshot) {
    if (mInsertionPoint > 0 && mStack[mInsertionPoint - 1] == snapshot)
        return;
    mStack.resize(mInsertionPoint);
    mStack.push_back(std::move(snapshot));
    if (mStack.size() > mCapacity)
        mStack.pop_front();
    mInsertionPoint = mStack.size();
}

std::optional<QLMUndoSnapshot> QLMUndoRedoStack::undo() {
    if (!canUndo())
        return std::nullopt;
    // With three snapshots and the point at 3, this leaves 2 and returns the second, index 1.
    --mInsertionPoint;
    return mStack[mInsertionPoint - 1];
}

std::optional<QLMUndoSnapshot> QLMUndoRedoStack::redo() {
    if (!canRedo())
        return std::nullopt;
    return mStack[mInsertionPoint++];
}

} // namespace qlm
