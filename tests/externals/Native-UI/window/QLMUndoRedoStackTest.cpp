/*
 * Drives the history through pushes, undos and redos. Undo and redo return the snapshot they move
 * to, or nothing when they are already at that end.
 */
#include "externals/Native-UI/window/QLMUndoRedoStack.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

QLMUndoSnapshot state(int value, uint32_t slot = 0) {
    return {{1, static_cast<float>(value)}, slot};
}

TEST(QLMUndoRedoStack, WalksBackAndForthBetweenTheEnds) {
    QLMUndoRedoStack stack;
    EXPECT_FALSE(stack.undo());
    for (const int value : {1, 2, 3})
        stack.pushNew(state(value));
    EXPECT_FALSE(stack.redo());
    EXPECT_EQ(stack.undo(), state(2));
    EXPECT_EQ(stack.undo(), state(1));
    EXPECT_FALSE(stack.undo());
    EXPECT_EQ(stack.redo(), state(2));
    EXPECT_EQ(stack.redo(), state(3));
    EXPECT_FALSE(stack.redo());
}

TEST(QLMUndoRedoStack, OnlyADifferentStateDropsTheRedoPart) {
    QLMUndoRedoStack stack;
    stack.pushNew(state(1));
    stack.pushNew(state(2));
    stack.undo();
    // Pushing a state equal to the current one changes nothing, so the undone 2 can still be
    // redone.
    stack.pushNew(state(1));
    EXPECT_TRUE(stack.canRedo());
    EXPECT_FALSE(stack.canUndo());

    // The value is the same but the slot differs, which is enough to make a new entry and drop the
    // redo part.
    stack.pushNew(state(1, 1));
    EXPECT_FALSE(stack.canRedo());
    EXPECT_EQ(stack.undo(), state(1));
}

TEST(QLMUndoRedoStack, KeepsTheNewestHundred) {
    QLMUndoRedoStack stack;
    for (int value = 1; value <= 150; ++value)
        stack.pushNew(state(value));
    // Of 150 states, 51 to 150 remain. The current one is 150, so 99 undos lead from 149 down to
    // 51.
    for (int value = 149; value >= 51; --value)
        ASSERT_EQ(stack.undo(), state(value));
    EXPECT_FALSE(stack.canUndo());
}

} // namespace
} // namespace qlm
