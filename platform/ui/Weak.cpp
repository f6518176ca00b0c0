#include "platform/ui/Weak.h"

namespace qlm::ui {

// Made here and not in the header: the last reference may go after the object's bundle has.
Tracked::Tracked() : mLifetime(std::make_shared<char>()) {}

} // namespace qlm::ui
