#include "plugins/common/QLMTiltEQ.h"

#include "externals/GenericAudio/QLMPublicDSP.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace qlm {
namespace {

/// The background queue keeps the address of each of these while it works for it, so none may be copied
/// or moved away.
template <typename T>
constexpr bool kStaysPut = !std::is_copy_constructible_v<T> && !std::is_move_constructible_v<T> &&
                           !std::is_copy_assignable_v<T> && !std::is_move_assignable_v<T>;

TEST(QueuedWork, WhatTheQueueWorksForCannotBeCopiedOrMoved) {
    static_assert(kStaysPut<QLMTiltEQ>);
    static_assert(kStaysPut<QLMFAMEQ<float>>);
    static_assert(kStaysPut<QLMFIRDesigner<float>>);
    static_assert(kStaysPut<QLMCurveMaker>);
    static_assert(kStaysPut<QLMPassband>);
    static_assert(kStaysPut<QLMPublicDSP>);
}

} // namespace
} // namespace qlm
