#pragma once

#include <functional>
#include <string_view>

#include "platform/system/Token.h"

// Named notices between objects that do not know each other, across the whole process.
// Main thread only.

namespace qlm::sys {

/// Receives the object the notification was posted about.
using Observer = std::function<void(const void* object)>;

/// Observes `name` while the token lives: about `object` only, or about anything if that is null.
Token observe(std::string_view name, const void* object, Observer observer);

/// Calls the observers before returning, oldest first. They may add and cancel observations.
void postNotification(std::string_view name, const void* object);

} // namespace qlm::sys
