#pragma once

#include <type_traits>

namespace qlm::test {

/// The background queue keeps the address of what it works for while it works, so none of it may be copied
/// or moved away.
template <typename T>
constexpr bool kStaysPut = !std::is_copy_constructible_v<T> && !std::is_move_constructible_v<T> &&
                           !std::is_copy_assignable_v<T> && !std::is_move_assignable_v<T>;

} // namespace qlm::test
